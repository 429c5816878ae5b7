// The examine job: what each dropped or picked file is, and whether it can be repaired.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tessel::app {

// One examined file, as the page receives it (the JSON keys follow the field order).
struct ArquivoExaminado {
  std::string caminho;        // the path's bytes, not always UTF-8 (see nucleo/json_bytes.hpp)
  std::string nome;           // the last component; empty for a root or a path ending in ".."
  std::uint64_t tamanho = 0;  // 0 when the metadata cannot be read
  std::string tamanho_legivel;
  std::string extensao;  // the recognised type's, else the name's own in small letters
  std::string descricao;
  bool suportado = false;
  std::vector<std::string> observacoes;
  std::optional<std::string> erro;  // `nao-consegui-ler-arquivo` when the file cannot be read
  bool reconhecido = false;         // a type row was found, by content or by name, engine or not
};

// Expands the paths into files (`expandir_caminhos`) and describes each, in walk order. Never
// fails because of a file: an unreadable one is described with its error.
std::vector<ArquivoExaminado> tarefa_examinar(const std::vector<std::string>& caminhos);

nlohmann::ordered_json para_json(const ArquivoExaminado& arquivo);

}  // namespace tessel::app
