/*
 * Expands the given paths into a flat list of files and describes each one for the page. A record
 * starts with provisional values from the file's name and metadata, which identification then
 * replaces when it recognises the type. A file that fails identification keeps the provisional
 * values and carries an error text, so it still has its place in the list.
 */
#include "trabalhos/examinar.hpp"

#include <sys/stat.h>

#include <filesystem>

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "formatos/identificacao/extensoes.hpp"
#include "formatos/identificacao/identificacao.hpp"
#include "formatos/nomes.hpp"
#include "formatos/relatorio/json.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"
#include "trabalhos/caminhos.hpp"
#include "trabalhos/escolha.hpp"

namespace tessel::app {
namespace fs = std::filesystem;
namespace {

using formatos::texto_json;

// The last component that names something: "a/b.txt/" and "a/b.txt/." both end in "b.txt";
// a root, ".", and a path ending in ".." have none.
fs::path ultimo_nome(const fs::path& caminho) {
  fs::path ultimo;
  for (const auto& parte : caminho) {
    // A trailing slash makes the iteration end in an empty part: "a/b.txt/" gives "a", "b.txt" and
    // "", and the last is passed over.
    if (!parte.empty() && parte != ".") ultimo = parte;
  }
  // For "/" the only part is the root itself, and for "a/.." the last part is "..". Neither is a
  // file name, so the result is empty.
  if (ultimo == ".." || ultimo.has_root_directory()) return {};
  return ultimo;
}

// The name's own extension in small letters, by full Unicode lower-casing.
std::string extensao_provisoria(const fs::path& nome) {
  const std::string ascii = formatos::extensao_minuscula(nome);
  std::string minuscula;
  // The root locale keeps the result independent of the user's language; Turkish rules, for one,
  // lower-case "I" to a dotless letter.
  icu::UnicodeString::fromUTF8(ascii).toLower(icu::Locale::getRoot()).toUTF8String(minuscula);
  return minuscula;
}

ArquivoExaminado examinar_um(const fs::path& caminho) {
  ArquivoExaminado a;
  struct stat st {};
  // A failed stat leaves the size at its initial value and sets no error here; the error the page
  // sees comes from the identification below.
  if (::stat(caminho.c_str(), &st) == 0) a.tamanho = static_cast<std::uint64_t>(st.st_size);
  a.caminho = caminho.native();  // its bytes: the page hands them back to the other commands
  const fs::path nome = ultimo_nome(caminho);
  a.nome = nucleo::texto_caminho(nome);
  a.extensao = extensao_provisoria(nome);
  a.tamanho_legivel = formatos::formatar_tamanho(a.tamanho);
  a.descricao = nucleo::traduzir("tipo-nao-reconhecido");

  auto identificacao = formatos::identificar_arquivo(caminho);
  if (!identificacao) {
    a.erro = nucleo::traduzir("nao-consegui-ler-arquivo",
                              {{"erro", texto_da_falha(identificacao.error())}});
    return a;
  }
  if (const auto* linha = formatos::linha_do_tipo(*identificacao)) {
    a.extensao = std::string(linha->extensao);
    a.descricao = formatos::descricao_tipo(*linha);
    // A type can be recognised and still not be supported: its row exists, but no engine is named
    // for its extension.
    a.suportado = formatos::escolher_motor(linha->extensao).has_value();
    a.reconhecido = true;
  }
  // Observations are kept even when no row matched. They are moved out last, after linha_do_tipo
  // has read the identification.
  a.observacoes = std::move(identificacao->observacoes);
  return a;
}

}  // namespace

std::vector<ArquivoExaminado> tarefa_examinar(const std::vector<std::string>& caminhos) {
  std::vector<fs::path> entrada(caminhos.begin(), caminhos.end());
  std::vector<ArquivoExaminado> resultado;
  for (const auto& caminho : expandir_caminhos(entrada)) resultado.push_back(examinar_um(caminho));
  return resultado;
}

nlohmann::ordered_json para_json(const ArquivoExaminado& a) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["caminho"] = formatos::caminho_json(a.caminho);
  j["nome"] = texto_json(a.nome);
  j["tamanho"] = a.tamanho;
  j["tamanho_legivel"] = texto_json(a.tamanho_legivel);
  j["extensao"] = texto_json(a.extensao);
  j["descricao"] = texto_json(a.descricao);
  j["suportado"] = a.suportado;
  auto observacoes = nlohmann::ordered_json::array();
  for (const auto& o : a.observacoes) observacoes.push_back(texto_json(o));
  j["observacoes"] = std::move(observacoes);
  // The key is present in every record, as null when there was no error.
  j["erro"] = a.erro ? texto_json(*a.erro) : nlohmann::ordered_json(nullptr);
  j["reconhecido"] = a.reconhecido;
  return j;
}

}  // namespace tessel::app
