#include "core/funcoes.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/rowset/TextForm.h"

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

#ifndef EDUMETRA_VERSAO
#define EDUMETRA_VERSAO "0.0.0.0"
#endif

namespace {

// The build's version with four numbers: missing ones read as 0, extra ones are dropped.
std::string quatroNumeros(std::string_view versao) {
    std::string numeros[4] = {"0", "0", "0", "0"};
    for (int i = 0; i < 4 && !versao.empty(); ++i) {
        const auto ponto = versao.find('.');
        const auto parte = versao.substr(0, ponto);
        if (!parte.empty()) numeros[i] = std::string(parte);
        versao = ponto == std::string_view::npos ? std::string_view() : versao.substr(ponto + 1);
    }
    return numeros[0] + "." + numeros[1] + "." + numeros[2] + "." + numeros[3];
}

std::string_view semBrancos(std::string_view texto) {
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.front())))
        texto.remove_prefix(1);
    while (!texto.empty() && std::isspace(static_cast<unsigned char>(texto.back())))
        texto.remove_suffix(1);
    return texto;
}

}  // namespace

std::string VersaoExe() { return quatroNumeros(EDUMETRA_VERSAO); }

std::string ZerosEsquerda(const std::string& texto, int largura) {
    auto numero = semBrancos(texto);
    if (numero.size() > 1 && numero.front() == '+' && numero[1] != '-') numero.remove_prefix(1);
    std::int64_t valor = 0;
    const auto fim = numero.data() + numero.size();
    const auto [resto, erro] = std::from_chars(numero.data(), fim, valor);
    if (numero.empty() || erro != std::errc() || resto != fim)
        throw std::invalid_argument("\"" + texto + "\" não é um número inteiro válido.");
    const std::uint64_t magnitude =
        valor < 0 ? 0 - static_cast<std::uint64_t>(valor) : static_cast<std::uint64_t>(valor);
    std::string digitos = std::to_string(magnitude);
    if (static_cast<int>(digitos.size()) < largura)
        digitos.insert(0, static_cast<std::size_t>(largura) - digitos.size(), '0');
    return valor < 0 ? "-" + digitos : digitos;
}

std::string SoNumeros(const std::string& texto) {
    std::string saida;
    for (const char c : texto)
        if (c >= '0' && c <= '9') saida += c;
    return saida;
}

Botao Mensagem(const std::string& texto, TipoMensagem tipo, Botoes botoes) {
    return interacao().mensagem(texto, tipo, botoes);
}

std::string TextoData(const db::Date& data) { return rowset::text::formatDate(data); }

}  // namespace edumetra::core
