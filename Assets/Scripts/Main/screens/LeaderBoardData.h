#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Color.h"

/// The ranking record of one character, which its boards and name tag show. A character is given a new record rather
/// than having its record changed.
struct LeaderBoardData {
    std::string name;
    float score = 0;
    float score2 = 0;
    bool isPlayer = false;
    /// Boards hide records that are not live, and name tags follow only live ones.
    bool isLive = false;
    engine::Color col;

    LeaderBoardData() = default;
    LeaderBoardData(std::string name, float score, float score2, bool isPlayer, bool isLive, engine::Color col);

    /// `format` with "(name)", "(score)", "(score2)" and "(place)" filled in, each where it occurs.
    std::string Format(std::string_view format, int place) const;

    /// A fresh record for every character of the bot spawner's list: names and colours drawn for the others, the
    /// player's through `SetPlayerData` with an empty name.
    static void SetDatas();
    /// Gives the player a fresh record named `name`; nothing when the scene has no player.
    static void SetPlayerData(std::string name);
    /// Every character's current record, in the order of the character list; characters already destroyed are left out.
    static std::vector<LeaderBoardData> GetDatas();
    /// Clears every character's name label.
    static void RemoveNames();
    /// Live records first, then the others, each part by score from the highest; equal scores keep their order.
    static void Sort(std::vector<LeaderBoardData>& datas);
    /// The first record with `isPlayer` set, or -1.
    static int PlayerIdx(const std::vector<LeaderBoardData>& datas);
};
