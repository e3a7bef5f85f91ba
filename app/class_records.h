// The class records of the program's own classes, built by the start-up's initialisers.
#pragma once

// Defines and builds them in the start-up's order; a record is built only once.
void DefineProgramClassRecords();
