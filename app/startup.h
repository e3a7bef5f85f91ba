// The start-up chain from a bare process to a running event loop with the main window open,
// and out again after quit.
#pragma once

#include <QString>
#include <functional>

class RuntimeException;

namespace Startup {

// The run time's side of the chain. Tests replace parts of it to watch the chain.
class Runtime {
  public:
    virtual ~Runtime() = default;
    // Runs before each step of the chain, with the step's name; may throw.
    virtual void BeforeStep(const char* step) { (void)step; }
    // The static initialisers: the class records of the program's classes.
    virtual void PerformInitializers();
    // Initialises the framework and calls the late start-up once.
    virtual void RunFrameworkInitialization(const std::function<void()>& lateStartup) {
        lateStartup();
    }
    // Runs the event loop until the program quits; returns the exit status.
    virtual int Run();
    virtual void UnhandledException(const RuntimeException& error);
    // Releases what the run made: the windows and the application object.
    virtual void PerformFinalizers();

    int ExitStatus = 0;
};

// main's steps: the process set up for the run, initialisers, _Main, finalisers, exit.
// Returns the exit status.
int RunProcess(Runtime& runtime);

// Sets the process up for the run; the first of main's steps.
void RuntimeInit();

// Names the application object main made, and leaves ending the run to the main window's
// closing and File > Quit.
void SetUpApplication();

void _Main(Runtime& runtime);
void _EarlyStartup(Runtime& runtime);
void _InitFileTypes(Runtime& runtime);
void _NewAppInstance(Runtime& runtime);
void _ApplicationAddMenuHandlers(Runtime& runtime);
void _LateStartup(Runtime& runtime);
void _MakeDefaultView(Runtime& runtime);

}  // namespace Startup
