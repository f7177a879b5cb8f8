/*
 * Starts the program, repeats main loop passes until one returns false, and shuts down.
 */
#include "entry/program.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = ovn::StartProgram({argv, argv + argc}))
        return *status;
    while (ovn::RunMainLoopPass()) {
    }
    return ovn::ShutDownProgram();
}
