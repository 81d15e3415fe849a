/*
 * Hands the command line to run() and returns its exit code.
 */
#include "frw/startup/Application.h"

int main(int argc, char* argv[]) { return frw::startup::run(argc, argv); }
