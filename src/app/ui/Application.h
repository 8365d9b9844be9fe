/*
 * Declares the call that runs the user interface until its event loop ends.
 */
#pragma once

namespace qv {
int runApplication(int argc, char** argv);
}
