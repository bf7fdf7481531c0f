#include <cstdio>

int main() {
  std::puts("Stagefront");
  return 0;
}
