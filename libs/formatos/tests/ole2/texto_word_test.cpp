// A damaged Word document: the container copy and the text rescue are measured alike (the
// characters of the Word text that read as text), and the rescue never replaces a copy that
// reads more.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/achados.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/ole2/principal.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using namespace teste;

// The characters of text the copy's piece table gives.
std::uint64_t texto_da_copia(const std::vector<std::uint8_t>& copia) {
  Diagnostico diag;
  Diario diario;
  const auto leitura = ler_conteiner(copia, diag, diario);
  if (!leitura) return 0;
  const FluxoOle2 *documento = nullptr, *tabela = nullptr;
  for (const auto& f : leitura->fluxos) {
    if (f.caminho == std::vector<std::string>{"WordDocument"}) documento = &f;
    if (f.caminho == std::vector<std::string>{"1Table"}) tabela = &f;
  }
  if (!documento || !tabela) return 0;
  const auto texto = texto_pelas_pecas(documento->dados, Bytes(tabela->dados));
  return texto ? caracteres_de_texto(*texto) : 0;
}

TEST(Ole2TextoWord, ResgateNaoTomaOLugarDeUmaCopiaQueLeMais) {
  nucleo::fixar_idioma("pt-BR");
  const auto original = bytes_de(amostra("texto.doc"));
  const std::size_t inicio =
      posicao_setor(original, le32(original, entrada(original, "WordDocument") + 116));
  struct Caso {
    const char* nome;
    std::vector<std::pair<std::size_t, std::size_t>> trechos;  // (stream offset, bytes) zeroed
  };
  for (const Caso& caso : {Caso{"zeroed stretch mid-text", {{4096, 1024}}},
                           Caso{"three holes", {{2560, 512}, {5120, 512}, {7680, 512}}}}) {
    SCOPED_TRACE(caso.nome);
    auto b = original;
    for (const auto& [desde, n] : caso.trechos)
      std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(inicio + desde), n, 0);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(b, diario);
    const auto* c = std::get_if<SaidaConteiner>(&r.saida);
    ASSERT_TRUE(c) << r.diagnostico.resumo;
    EXPECT_GE(texto_da_copia(c->dados), caracteres_resgataveis(b));
    EXPECT_GT(texto_da_copia(c->dados), 0u);
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
