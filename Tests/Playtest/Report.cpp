/*
 * Turns the record of a run into JSON text and puts it on disk in one step. Write takes the text
 * from ToJson, fills a temporary file beside the target and renames it into place. A run killed
 * while writing therefore leaves the earlier report, or none, under the final name, but not half
 * of one.
 */
#include "Report.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace playtest {

std::string Report::ToJson() const {
    // An explicit array, so that a run without completed levels gives [] and not null. The ordered
    // type keeps keys in the order written here, where plain json would sort them.
    nlohmann::ordered_json levelList = nlohmann::ordered_json::array();
    for (const LevelRecord& record : levels) {
        // Tenths of a second are as precise as a frame allows, and keep the text the same from run to run.
        levelList.push_back({{"level", record.level},
                             {"bonus", record.bonus},
                             {"houses", record.houses},
                             {"sales", record.sales},
                             {"game_seconds", std::round(static_cast<double>(record.gameSeconds) * 10) / 10}});
    }
    const nlohmann::ordered_json bought{{"speed", purchases.speed},
                                        {"capacity", purchases.capacity},
                                        {"workers", purchases.workers},
                                        {"carriers", purchases.carriers}};
    // Wild seconds are rounded like the levels' times: 61.27 becomes 612.7, then 613, then 61.3.
    const nlohmann::ordered_json json{{"levels", levelList},
                                      {"purchases", bought},
                                      {"videos", {{"watched", videos.watched}, {"skipped", videos.skipped}}},
                                      {"wild",
                                       {{"seconds", std::round(static_cast<double>(wild.seconds) * 10) / 10},
                                        {"gestures", wild.gestures},
                                        {"buttons", wild.buttons}}},
                                      {"coins", coins},
                                      {"frames", frames},
                                      {"errors", errors},
                                      {"warnings", warnings}};
    // A warning may quote a spoilt saved value, bytes that are no UTF-8: they are written as replacement characters.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

// The target's folder must exist already; a failure on either step throws with the path in the
// message.
void Report::Write(const std::string& path) const {
    const std::string temporary = path + ".part";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << ToJson();
        // A failed open or write leaves the stream in a failed state, so this one check after the
        // flush catches those as well.
        if (!file.flush()) throw std::runtime_error("cannot write the report " + path);
    }
    // The block above has closed the file by now, so the rename moves a finished one, replacing
    // any report already there.
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) throw std::runtime_error("cannot write the report " + path + ": " + error.message());
}

}  // namespace playtest
