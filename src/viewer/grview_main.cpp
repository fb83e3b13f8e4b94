// Start of grview: hand-over file and an optional window title.

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: %s Datei [Titel]\n", argv[0]);
    return 0;
  }
  // Following the hand-over file comes with the viewer's own start-up.
  return 2;
}
