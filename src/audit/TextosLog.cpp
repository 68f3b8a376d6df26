#include "audit/TextosLog.h"

#include <cstdio>

#include "core/funcoes.h"

namespace edumetra::audit {

namespace {

bool vazio(const std::optional<db::Value>& valor) {
    if (!valor || valor->isNull()) return true;
    if (valor->kind() == db::Value::Kind::Text) return valor->asText().empty();
    if (valor->kind() == db::Value::Kind::Blob) return valor->asBytes().empty();
    return false;
}

std::string doisDigitos(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

std::string textoHora(const db::Timestamp& t) {
    return doisDigitos(t.hour) + ":" + doisDigitos(t.minute) + ":" + doisDigitos(t.second);
}

// Fixed two decimals with '.', whatever the locale: exact for scaled decimals.
std::string duasCasas(const db::Value& valor) {
    if (valor.kind() == db::Value::Kind::Double) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f", valor.asDouble());
        std::string texto = buf;
        for (char& c : texto)
            if (c == ',') c = '.';
        return texto;
    }
    db::Decimal d = valor.asDecimal();
    while (d.scale > -2) {
        d.units *= 10;
        --d.scale;
    }
    while (d.scale < -2) {  // half away from zero
        const std::int64_t resto = d.units % 10;
        d.units /= 10;
        if (resto >= 5) ++d.units;
        if (resto <= -5) --d.units;
        ++d.scale;
    }
    return d.toString();
}

std::string textoBruto(const db::Value& valor) {
    if (valor.kind() == db::Value::Kind::Blob)
        return "[binário: " + std::to_string(valor.asBytes().size()) + " bytes]";
    return valor.toString();
}

std::string textoChave(const char* antes, const char* depois, const std::vector<CampoChave>& chave,
                       const RegistroAlteracao& registro, TipoAtualizacao tipo) {
    const auto campo = [&](const std::string& nome) -> const CampoAlterado* {
        for (const CampoAlterado& c : registro)
            if (c.nome == nome) return &c;
        return nullptr;
    };
    std::string texto;
    if (tipo != TipoAtualizacao::Incluido) {
        texto = antes;
        for (const CampoChave& k : chave) {
            const CampoAlterado* c = campo(k.nome);
            texto += " " + k.nome + "=" + (c ? textoValorCampo(c->tipo, c->antigo) : "-1");
        }
    }
    if (tipo == TipoAtualizacao::Excluido || chave.empty()) return texto;
    const CampoAlterado* primeiro = campo(chave.front().nome);
    const bool novaChave = primeiro && primeiro->novo && !primeiro->novo->isNull();
    if (!primeiro || novaChave) {
        texto += depois;
        for (const CampoChave& k : chave) {
            const CampoAlterado* c = campo(k.nome);
            texto += " " + k.nome + "=" + (c ? textoValorCampo(c->tipo, c->novo) : "-1");
        }
    }
    return texto;
}

}  // namespace

std::string textoValorCampo(TipoCampo tipo, const std::optional<db::Value>& valor) {
    if (vazio(valor)) return "Em branco";
    const db::Value& v = *valor;
    switch (tipo) {
    case TipoCampo::Texto:
    case TipoCampo::Blob:
    case TipoCampo::Memo: return textoBruto(v);
    case TipoCampo::Inteiro: return std::to_string(v.asInt());
    case TipoCampo::Booleano: return v.asBool() ? "True" : "False";
    case TipoCampo::Decimal: return duasCasas(v);
    case TipoCampo::Data: return core::TextoData(v.asDate());
    case TipoCampo::Hora: return textoHora(v.asTimestamp());
    case TipoCampo::DataHora: return core::TextoData(v.asDate()) + " " + textoHora(v.asTimestamp());
    case TipoCampo::Outro: return {};
    }
    return {};
}

std::string textoChavePK(const std::vector<CampoChave>& chave, const RegistroAlteracao& registro,
                         TipoAtualizacao tipo) {
    return textoChave("Old PK:", " -> New PK:", chave, registro, tipo);
}

std::string textoChaveUnica(const std::vector<CampoChave>& chave, const RegistroAlteracao& registro,
                            TipoAtualizacao tipo) {
    return textoChave("Old UNQ_IXU:", " -> New UNQ_IXU:", chave, registro, tipo);
}

std::vector<std::string> textoCamposRegistro(const RegistroAlteracao& registro,
                                             TipoAtualizacao tipo) {
    std::vector<std::string> linhas;
    for (const CampoAlterado& c : registro) {
        switch (tipo) {
        case TipoAtualizacao::Incluido:
            if (!vazio(c.novo)) linhas.push_back(c.nome + "=" + textoValorCampo(c.tipo, c.novo));
            break;
        case TipoAtualizacao::Excluido:
            if (!vazio(c.antigo))
                linhas.push_back(c.nome + "=" + textoValorCampo(c.tipo, c.antigo));
            break;
        case TipoAtualizacao::Modificado:
            if (!c.novo) break;
            linhas.push_back(
                c.nome + " -> Old=" + textoValorCampo(c.tipo, c.antigo) + " -> New=" +
                (vazio(c.novo) ? std::string("Apagou") : textoValorCampo(c.tipo, c.novo)));
            break;
        }
    }
    return linhas;
}

}  // namespace edumetra::audit
