// main.cpp — the process entry of the application.
#include <cstdio>

int main() {
    std::puts("Zadovov");
    return 0;
}
