// Prints the entries of the statement list, one a line, for the golden CSV tests that ctest
// lists from them (TestesCsv.cmake.in).
#include <iostream>

#include "statements/CatalogoQuadros.h"

int main() {
    for (const std::string& entrada : edumetra::statements::entradasQuadros())
        std::cout << entrada << '\n';
    return 0;
}
