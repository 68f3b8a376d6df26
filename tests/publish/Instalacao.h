#pragma once
// An installation that may publish: the entity in the portal, the cipher key in NUVA.INI,
// users in SENHA and the main data module installed as the program's.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/BaseDados.h"
#include "core/IniFile.h"
#include "core/Publicacao.h"
#include "publish/Usuarios.h"
#include "support/Fixtures.h"
#include "support/Instalacao.h"

namespace edumetra::publish::test {

inline constexpr const char* kChave = "K9x!";

struct InstalacaoPublicacao {
    explicit InstalacaoPublicacao(const std::string& transpWeb = "S", bool triggers = false)
        : inst{fixtures::TempDatabase{{.logTriggers = triggers, .ano = 2024}}} {
        ::unsetenv("EDUMETRA_CHAVE_CIFRA");
        {
            auto tr = inst.banco.connection().begin();
            fixtures::insertCadcli(tr, {.empresa = 1, .outras = {{"TRANSP_WEB", transpWeb}}});
            tr.commit();
        }
        core::IniFile ini = core::IniFile::load(inst.banco.folder() / "NUVA.INI");
        ini.write("EDUMETRA", "ChaveCifra", kChave);
        ini.save();
        const publish::CifraSenha cifra(kChave);
        auto& c = inst.banco.connection();
        publish::GravaUsuario(c, cifra,
                              {"1", "MARIA", "111.444.777-35", std::string(19, 'N') + "S"});
        publish::GravaUsuario(c, cifra, {"2", "JOAO", "", std::string(20, 'N')});
        publish::GravaUsuario(c, cifra, {"3", "CURTO", "", std::string(18, 'N') + "S"});
        abreModulo();
    }
    // A main data module that has not read the entity's row yet (as after the program starts).
    void abreModulo() {
        if (tdm && core::dm() == tdm.get()) core::definirDm(nullptr);
        tdm = std::make_unique<core::Tdm>(inst.ambiente);
        core::definirDm(tdm.get());
        tdm->assumeSessao({.codigo = "1", .usuario = "MARIA"});
    }
    ~InstalacaoPublicacao() {
        if (core::dm() == tdm.get()) core::definirDm(nullptr);
    }

    core::test::Instalacao inst;
    std::unique_ptr<core::Tdm> tdm;
};

// Writes the given bytes as "its PDF"; can fail after writing.
struct RelatorioFalso : core::RelatorioExportavel {
    std::string conteudo = "%PDF-1";
    bool falha = false;
    std::filesystem::path ultimo;
    void ExportaPDF(const std::filesystem::path& arquivo) override {
        ultimo = arquivo;
        std::ofstream(arquivo, std::ios::binary) << conteudo;
        if (falha) throw std::runtime_error("disco cheio");
    }
};

inline core::PedidoPublicacao pedido(
    const std::string& periodo = "1 - Janeiro - Fevereiro - Março") {
    return {"2024",
            "1",
            "PRESTACAO",
            "RELPRESTACAO",
            "QUADRO 1_ENSINO",
            "QUADRO 1 - RECEITAS DE IMPOSTOS",
            periodo,
            "Anexos do Ensino - Audesp"};
}

}  // namespace edumetra::publish::test
