// What the image engines share: the text of a picture's size and the first journal entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "formatos/diagnostico.hpp"
#include "formatos/diario.hpp"
#include "formatos/leitor_bytes.hpp"

namespace tessel::formatos::imagem {

// "<largura> x <altura> pixels" in the current language (the `dims` of the image messages).
std::string texto_dimensoes(std::int64_t largura, std::uint64_t altura);

// Journals `<prefixo>-examinando` with the input's size (info, "diagnóstico").
void registrar_examinando(Diario& diario, std::string_view id, std::uint64_t tamanho);

// An input shorter than the smallest file of its format holds no image at all: concludes
// Irrecuperavel with `imagem-curta` (the size named) and says true. The caller returns with no
// output.
bool curto_demais(Diagnostico& diag, Diario& diario, std::uint64_t tamanho, std::uint64_t minimo);

// What every image engine's walk works on: the input, the diagnosis it fills and the journal.
struct Exame {
  Exame(Bytes bytes, Diagnostico& diagnostico, Diario& diario_)
      : d(bytes), diag(diagnostico), diario(diario_) {}

  Bytes d;
  Diagnostico& diag;
  Diario& diario;

  std::uint64_t n() const { return d.size(); }
};

}  // namespace tessel::formatos::imagem
