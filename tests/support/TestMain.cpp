// Every test program starts here: failed checks must never end the test
// program, so Abort throws ProgramExited instead.
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    static CThrowingExit exitByThrow;
    InstallProgramExit(&exitByThrow);
    return RUN_ALL_TESTS();
}
