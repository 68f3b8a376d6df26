#include "core/funcoes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace edumetra::core {

namespace {

// Adds one unit at the last position of a string of decimal digits; returns true on carry out.
bool incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

}  // namespace

double round2(double value) {
    if (!std::isfinite(value) || value == 0.0) return value;

    // 18 significant digits: d.ddddddddddddddddde[+-]XX
    char text[64];
    std::snprintf(text, sizeof text, "%.17e", std::fabs(value));
    std::string mantissa;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int exponent = std::atoi(p + 1);

    // Digits of the integer part and of the fraction, with the decimal point at intPart.
    const int pointPos = exponent + 1;  // number of digits before the point
    std::string digits;
    int intDigits = pointPos;
    if (pointPos <= 0) {
        digits = std::string(static_cast<std::size_t>(-pointPos) + 1, '0') + mantissa;
        intDigits = 1;
    } else {
        digits = mantissa;
        if (static_cast<int>(digits.size()) < pointPos)
            digits.append(static_cast<std::size_t>(pointPos) - digits.size(), '0');
    }
    const std::size_t keep = static_cast<std::size_t>(intDigits) + 2;
    if (digits.size() > keep) {
        const bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp && incrementDigits(digits)) {
            digits.insert(digits.begin(), '1');
            ++intDigits;
        }
    } else {
        digits.append(keep - digits.size(), '0');
    }
    std::string decimal = digits.substr(0, static_cast<std::size_t>(intDigits)) + "." +
                          digits.substr(static_cast<std::size_t>(intDigits));
    const double magnitude = std::strtod(decimal.c_str(), nullptr);
    return value < 0 ? -magnitude : magnitude;
}

bool DataValida(int ano, int mes, int dia) {
    return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && dia >= 1 &&
           dia <= UltimoDiaMes(ano, mes);
}

int UltimoDiaMes(int ano, int mes) {
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes == 2) {
        const bool bissexto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
        return bissexto ? 29 : 28;
    }
    return dias[mes - 1];
}

}  // namespace edumetra::core
