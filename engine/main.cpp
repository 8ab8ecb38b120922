/*
 * Program entry: everything the game does runs inside StartUp.
 */
#include "engine/startup.h"

int main() {
  StartUp();
}
