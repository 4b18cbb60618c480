// Compiles only where the shell's headers are visible.
#include "shell/Random.h"

int main() { return 0; }
