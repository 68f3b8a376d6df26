#include "DemoInsight.h"

#include <memory>

#include "db/demo/Demo.h"
#include "support/TempFolder.h"

namespace edumetra::testes {

const DemoInsight& demoInsight() {
    static const auto pasta = std::make_unique<fixtures::TempFolder>("edumetra-insight-");
    static const DemoInsight demo = [] {
        const auto resumo = demo::generate({.dir = pasta->path(), .ano = 2024});
        return DemoInsight{pasta->path(), resumo.databasePath};
    }();
    return demo;
}

db::Connection abreDemo() {
    db::ConnectParams params;
    params.database = demoInsight().banco.string();
    return db::Connection::open(params);
}

}  // namespace edumetra::testes
