// Writes numbered lines into the service log and closes it: "Run R line N" for N from 0, so
// that a test can kill it while its first write cycle cuts the log and check what the next run
// finds. Usage: log_cut_writer RUN LINES
#include <windows.h>

#include <stdlib.h>

#include "tarvolt_app.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  unsigned lines = static_cast<unsigned>(atoi(argv[2]));
  RV_TarvoltApp app;
  for (unsigned n = 0; n < lines; ++n) app.WriteLog(1, "Run %s line %u", argv[1], n);
  app.CloseLogger();
  return 0;
}
