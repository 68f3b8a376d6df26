#include "DemoInsight.h"

#include <map>
#include <memory>

#include "db/demo/Demo.h"
#include "support/TempFolder.h"

namespace edumetra::insight::test {

namespace {

struct Instalacao {
    std::unique_ptr<fixtures::TempFolder> pasta;
    DemoInsight demo;
};

}  // namespace

const DemoInsight& demoInsight(schema::Variant esquema) {
    static std::map<schema::Variant, Instalacao> instalacoes;
    auto it = instalacoes.find(esquema);
    if (it == instalacoes.end()) {
        auto pasta = std::make_unique<fixtures::TempFolder>("edumetra-insight-");
        const auto resumo = demo::generate({.dir = pasta->path(), .ano = 2024, .esquema = esquema});
        const DemoInsight demo{pasta->path(), resumo.databasePath};
        it = instalacoes.emplace(esquema, Instalacao{std::move(pasta), demo}).first;
    }
    return it->second.demo;
}

db::Connection abreDemo(schema::Variant esquema) {
    db::ConnectParams params;
    params.database = demoInsight(esquema).banco.string();
    return db::Connection::open(params);
}

std::string nomeDoEsquema(schema::Variant esquema) {
    return esquema == schema::Variant::Full ? "completo" : "partes";
}

}  // namespace edumetra::insight::test
