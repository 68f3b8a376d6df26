#include "statements/ColunasDiario.h"

namespace edumetra::statements::colunas {

const somas::Colunas& quadro1() {
    static const somas::Colunas c{"BALCO", "CODRE", "IE"};
    return c;
}

const somas::Colunas& quadro2() {
    static const somas::Colunas c{"BALCO",    "CODRE",     "IE",   "FONGRUPO",
                                  "VINGRUPO", "VINCODIGO", "CATEC"};
    return c;
}

const somas::Colunas& quadro3() {
    static const somas::Colunas c{"BALCO",  "IE",        "FONGRUPO", "VINGRUPO",  "VINCODIGO",
                                  "FUNCAO", "SUBFUNCAO", "CATEC",    "MODALIDADE"};
    return c;
}

const somas::Colunas& quadro4() {
    static const somas::Colunas c{"BALCO",    "IE",       "UG",       "CONTA",
                                  "FONGRUPO", "VINGRUPO", "VINCODIGO"};
    return c;
}

const somas::Colunas& decendial() {
    static const somas::Colunas c{"BALCO", "IE", "UG", "CONTA", "FONGRUPO", "VINGRUPO"};
    return c;
}

somas::Colunas uniao(std::initializer_list<const somas::Colunas*> conjuntos) {
    somas::Colunas todas;
    for (const auto* c : conjuntos) todas.insert(c->begin(), c->end());
    return todas;
}

}  // namespace edumetra::statements::colunas
