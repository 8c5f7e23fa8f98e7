// velmora-drive: the game without a window, for tests, bug reports and screenshots. See docs/driving.md.

#include <iostream>
#include <string>

#include "app/CommandLine.h"
#include "app/drive/Commands.h"
#include "app/drive/Driver.h"

int main(int argc, char** argv) {
    return velmora::RunProgram(velmora::Program::Drive, argc, argv, [](const velmora::Options& options) {
        velmora::Driver driver(options);
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            std::cout << velmora::RunCommand(driver, line) << '\n' << std::flush;
        }
        driver.Quit();
    });
}
