#include "publish/CifraSenha.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include <openssl/evp.h>

#include "core/Configuracao.h"
#include "core/ErroConfiguracao.h"

namespace edumetra::publish {

namespace {

constexpr int kTag = 16;
constexpr std::string_view kSal = "EDUMETRA/SENHA";
constexpr int kIteracoes = 20000;

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
using Cifra = std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)>;

[[noreturn]] void falha() { throw std::runtime_error("Falha na cifra da tabela de usuários."); }

Cifra aesSiv() {
    Cifra c(EVP_CIPHER_fetch(nullptr, "AES-128-SIV", nullptr), &EVP_CIPHER_free);
    if (!c) falha();
    return c;
}

std::string base64(const std::vector<unsigned char>& dados) {
    std::string saida(4 * ((dados.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(saida.data()), dados.data(),
                                  static_cast<int>(dados.size()));
    saida.resize(static_cast<std::size_t>(n));
    return saida;
}

std::vector<unsigned char> deBase64(std::string_view texto) {
    if (texto.empty() || texto.size() % 4 != 0) falha();
    std::vector<unsigned char> dados(texto.size() / 4 * 3);
    const int n =
        EVP_DecodeBlock(dados.data(), reinterpret_cast<const unsigned char*>(texto.data()),
                        static_cast<int>(texto.size()));
    if (n < 0) falha();
    std::size_t tamanho = static_cast<std::size_t>(n);
    for (std::size_t i = texto.size(); i > 0 && texto[i - 1] == '='; --i) --tamanho;
    dados.resize(tamanho);
    return dados;
}

// One element of associated data (SIV keeps each call's text apart from the next one's).
void elementoAssociado(EVP_CIPHER_CTX* ctx, std::string_view texto, bool cifrando) {
    int n = 0;
    const auto* aad = reinterpret_cast<const unsigned char*>(texto.data());
    const int ok = cifrando
                       ? EVP_EncryptUpdate(ctx, nullptr, &n, aad, static_cast<int>(texto.size()))
                       : EVP_DecryptUpdate(ctx, nullptr, &n, aad, static_cast<int>(texto.size()));
    if (ok != 1) falha();
}

void associado(EVP_CIPHER_CTX* ctx, std::string_view coluna, std::string_view vinculo,
               bool cifrando) {
    elementoAssociado(ctx, coluna, cifrando);
    if (!vinculo.empty()) elementoAssociado(ctx, vinculo, cifrando);
}

}  // namespace

std::string ChaveCifraInstalacao(const core::Ambiente& ambiente) {
    std::string chave;
    if (const char* env = std::getenv("EDUMETRA_CHAVE_CIFRA"); env && *env)
        chave = env;
    else
        chave = core::LerConfiguracao(ambiente).read("EDUMETRA", "ChaveCifra");
    if (chave.empty())
        throw core::ErroConfiguracao(
            "A chave de cifra da instalação não foi definida (ChaveCifra na seção EDUMETRA do "
            "NUVA.INI ou variável EDUMETRA_CHAVE_CIFRA).");
    return chave;
}

CifraSenha::CifraSenha(std::string_view chave) {
    if (chave.size() != 4)
        throw core::ErroConfiguracao("A chave de cifra da instalação deve ter 4 caracteres.");
    if (PKCS5_PBKDF2_HMAC(chave.data(), static_cast<int>(chave.size()),
                          reinterpret_cast<const unsigned char*>(kSal.data()),
                          static_cast<int>(kSal.size()), kIteracoes, EVP_sha256(),
                          static_cast<int>(chave_.size()), chave_.data()) != 1)
        falha();
}

std::string CifraSenha::cifra(std::string_view texto, std::string_view coluna,
                              std::string_view vinculo) const {
    const Cifra aes = aesSiv();
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex2(ctx.get(), aes.get(), chave_.data(), nullptr, nullptr) != 1)
        falha();
    associado(ctx.get(), coluna, vinculo, true);
    std::vector<unsigned char> saida(kTag + texto.size() + 16);
    int n = 0, fim = 0;
    if (EVP_EncryptUpdate(ctx.get(), saida.data() + kTag, &n,
                          reinterpret_cast<const unsigned char*>(texto.data()),
                          static_cast<int>(texto.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), saida.data() + kTag + n, &fim) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_GET_TAG, kTag, saida.data()) != 1)
        falha();
    saida.resize(kTag + static_cast<std::size_t>(n) + static_cast<std::size_t>(fim));
    return base64(saida);
}

std::string CifraSenha::decifra(std::string_view valor, std::string_view coluna,
                                std::string_view vinculo) const {
    std::vector<unsigned char> dados = deBase64(valor);
    if (dados.size() < kTag) falha();
    const Cifra aes = aesSiv();
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_DecryptInit_ex2(ctx.get(), aes.get(), chave_.data(), nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_AEAD_SET_TAG, kTag, dados.data()) != 1)
        falha();
    associado(ctx.get(), coluna, vinculo, false);
    std::string texto(dados.size() - kTag + 16, '\0');
    int n = 0, fim = 0;
    auto* out = reinterpret_cast<unsigned char*>(texto.data());
    if (EVP_DecryptUpdate(ctx.get(), out, &n, dados.data() + kTag,
                          static_cast<int>(dados.size() - kTag)) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + n, &fim) != 1)
        falha();
    texto.resize(static_cast<std::size_t>(n) + static_cast<std::size_t>(fim));
    return texto;
}

}  // namespace edumetra::publish
