// What mardell.exe's exit code tells the script or installer that started it: 0 for an
// installation that connected (and for an interactive run that the user finished or cancelled),
// one fixed code for each kind of failure. The README lists them; the numbers never change.
#pragma once

enum MardellExitCode {
  ExitSucceeded = 0,
  ExitCommandLine = 1,      // the command line was refused
  ExitDecryption = 2,       // no decryption password, or an encrypted value did not decode
  ExitSockets = 3,          // Windows sockets could not be initialised
  ExitDependencies = 4,     // a program file of the program folder is missing
  ExitAlreadyRunning = 5,   // another wizard runs; this one did nothing
  ExitCredentialTest = 6,   // the test connection with the credentials failed
  ExitInstallation = 7,     // the installation batch file could not be written or started
  ExitNoConnection = 8,     // the installed service did not connect within two minutes
  ExitNotInstalled = 9,     // an unattended run's window closed before the installation ended
};
