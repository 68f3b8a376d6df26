#include "insight/ProjecaoAnual.h"

#include <algorithm>

namespace edumetra::insight {

namespace {

// The factor that takes an amount accumulated to month m to the year's end.
double fatorAnual(double acumuladoMes, double acumuladoAno, int mes, bool temPerfil) {
    if (temPerfil && acumuladoMes != 0) return acumuladoAno / acumuladoMes;
    return 12.0 / mes;
}

// The amounts of the latest month taken to the year's end.
std::optional<Acumulado> projetaAcumulado(const std::vector<Acumulado>& meses,
                                          const PerfilAnual* perfil) {
    if (meses.empty() || meses.size() > 12) return std::nullopt;
    const int mes = static_cast<int>(meses.size());
    const Acumulado& atual = meses.back();
    const bool temPerfil = perfil && perfil->size() == 12;
    const Acumulado mesAnterior = temPerfil ? (*perfil)[meses.size() - 1] : Acumulado{};
    const Acumulado anoAnterior = temPerfil ? perfil->back() : Acumulado{};
    return Acumulado{
        atual.numerador * fatorAnual(mesAnterior.numerador, anoAnterior.numerador, mes, temPerfil),
        atual.base * fatorAnual(mesAnterior.base, anoAnterior.base, mes, temPerfil)};
}

}  // namespace

std::optional<double> projetaPercentual(const std::vector<Acumulado>& meses,
                                        const PerfilAnual* perfil) {
    const auto projetado = projetaAcumulado(meses, perfil);
    if (!projetado || projetado->base == 0) return std::nullopt;
    return projetado->numerador / projetado->base * 100;
}

std::optional<Falta> quantoFalta(const std::vector<Acumulado>& meses, const PerfilAnual* perfil,
                                 double minimo) {
    const auto projetado = projetaAcumulado(meses, perfil);
    if (!projetado || projetado->base == 0) return std::nullopt;
    const int restantes = 12 - static_cast<int>(meses.size());
    Falta f;
    f.valor = std::max(0.0, projetado->base * minimo / 100 - meses.back().numerador);
    if (restantes > 0) f.ritmoMensal = f.valor / restantes;
    return f;
}

Situacao situacao(std::optional<double> percentual, std::optional<double> projecao, double minimo,
                  int mes) {
    if (mes >= 12)
        return !percentual || *percentual < minimo ? Situacao::NaoCumprido : Situacao::Cumprido;
    return !projecao || *projecao < minimo ? Situacao::EmRisco : Situacao::Cumprido;
}

const char* textoSituacao(Situacao s) {
    switch (s) {
    case Situacao::Cumprido: return "cumprido";
    case Situacao::EmRisco: return "em risco";
    case Situacao::NaoCumprido: break;
    }
    return "não cumprido";
}

}  // namespace edumetra::insight
