#include "App/Start/Content.h"
#include "Host/Program.h"

int main(int argc, char** argv) {
    return host::RunProgram(argc, argv, {.name = "brickstead", .windowTitle = "Brickstead"}, app::StartContent);
}
