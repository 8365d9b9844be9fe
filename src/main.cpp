/*
 * Hands the command line to runApplication; its result is the exit code.
 */
#include "shell/ui/Application.h"

int main(int argc, char** argv) { return qv::runApplication(argc, argv); }
