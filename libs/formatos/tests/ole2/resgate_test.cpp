// The rescue: cells into an .xlsx, Word text into a .docx, text runs into a .txt, in this order.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/motor.hpp"
#include "formatos/ole2/resgate.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;

// Runs the whole engine on a sample stripped of its directory. The language is fixed here, before
// the engine builds its texts, and the callers' traduzir calls then compare in the same language.
ResultadoOle2 sem_diretorio_pelo_motor(const std::string& amostra_nome) {
  nucleo::fixar_idioma("pt-BR");
  Diario diario;
  return motor_ole2(sem_diretorio(bytes_de(amostra(amostra_nome))), diario);
}

TEST(Ole2Resgate, PlanilhaSemDiretorioViraXlsx) {
  const ResultadoOle2 r = sem_diretorio_pelo_motor("tres.xls");
  const auto* s = std::get_if<SaidaResgate>(&r.saida);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->extensao, "xlsx");
  // A message key, not text: the same key caminho_resgate takes to build the file name.
  EXPECT_EQ(s->sufixo, "ole2-sufixo-dados");
  EXPECT_EQ(s->partes_esperadas, 3u);
  const Diagnostico& d = r.diagnostico;
  EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
  // The missing directory is the last finding; others may come before it.
  EXPECT_EQ(d.achados.back(), traduzir("ole2-diretorio-sumiu"));
  ASSERT_EQ(d.partes.size(), 3u);
  EXPECT_EQ(d.partes[0].nome, traduzir("ole2-parte-planilha", {{"nome", "Dados"}}));
  EXPECT_EQ(d.partes[0].observacao, traduzir("ole2-obs-celulas", {{"n", 8}}));
  EXPECT_EQ(d.partes[1].nome, traduzir("ole2-parte-planilha", {{"nome", "Datas e lógicos"}}));
  // The summary adds up the three sheets, 8 + 6 + 4 = 18 cells, where 8 is the count given for
  // "Dados" above.
  EXPECT_EQ(d.resumo, traduzir("ole2-concl-xlsx", {{"celulas", 8 + 6 + 4}, {"planilhas", 3}}));
  // Recovered bytes measure the new .xlsx, while expected bytes are the size of the damaged input,
  // so the two do not measure the same content.
  EXPECT_EQ(d.bytes_recuperados, s->dados.size());
  EXPECT_EQ(d.bytes_esperados, d.tamanho);
  // Starts as a failure, so the check cannot pass unless rodar stores a status of 0; unzip -t
  // checks the entries' checksums.
  int status = 1;
  PastaTemporaria pasta;
  rodar("unzip -tq '" + pasta.gravar("r.xlsx", s->dados).string() + "' >/dev/null", &status);
  EXPECT_EQ(status, 0);
}

TEST(Ole2Resgate, DocumentoSemDiretorioViraDocx) {
  const ResultadoOle2 r = sem_diretorio_pelo_motor("texto.doc");
  const auto* s = std::get_if<SaidaResgate>(&r.saida);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->extensao, "docx");
  EXPECT_EQ(s->sufixo, "ole2-sufixo-texto");
  EXPECT_EQ(r.diagnostico.resumo, traduzir("ole2-concl-docx", {{"n", 44}}));
  ASSERT_EQ(r.diagnostico.partes.size(), 1u);
  EXPECT_EQ(r.diagnostico.partes[0].nome, traduzir("ole2-parte-texto"));
  EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Parcial);
}

TEST(Ole2Resgate, RuidoComFrasesViraTxt) {
  nucleo::fixar_idioma("pt-BR");
  std::vector<std::uint8_t> ruido(3000);
  // 131 leaves 3 modulo 32, so the bytes run 7, 10, 13 and so on, all below 0x20: the noise has no
  // printable ASCII that could join the sentence.
  for (std::size_t i = 0; i < ruido.size(); ++i)
    ruido[i] = static_cast<std::uint8_t>((i * 131 + 7) % 32);
  const std::string frase = "O contrato foi assinado pelas duas partes em outubro.";
  std::copy(frase.begin(), frase.end(), ruido.begin() + 1000);
  Diario diario;
  const ResultadoOle2 r = resgatar_ole2(ruido, Diagnostico{}, diario);
  const auto* s = std::get_if<SaidaResgate>(&r.saida);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->extensao, "txt");
  // The file opens with the UTF-8 byte order mark, and the run ends in a line feed.
  EXPECT_EQ(std::string(s->dados.begin(), s->dados.end()), "\xEF\xBB\xBF" + frase + "\n");
  EXPECT_EQ(r.diagnostico.resumo, traduzir("ole2-concl-txt"));
  EXPECT_EQ(r.diagnostico.partes.at(0).observacao, traduzir("ole2-obs-trechos", {{"n", 1}}));
  // Counts the line feed but not the three bytes of the mark.
  EXPECT_EQ(r.diagnostico.partes.at(0).recuperado, frase.size() + 1);
}

TEST(Ole2Resgate, QuarentaBytesDeTextoNoMinimo) {
  nucleo::fixar_idioma("pt-BR");
  const std::string base = "abcdefghij klmnopqrst uvwxyzabcdefghijkl";  // 40 bytes
  // Either side of the minimum: 39 bytes give no output, 40 give a file.
  for (const std::size_t n : {39u, 40u}) {
    std::vector<std::uint8_t> d(base.begin(), base.begin() + static_cast<std::ptrdiff_t>(n - 1));
    // The zero ends the run. For n = 40, 39 characters plus the line feed make 40.
    d.push_back(0);  // with the line feed the text is n bytes
    Diagnostico com_parte;
    // Stands for a part the container reading had already given up, to show that the rescue adds
    // to the list instead of replacing it.
    com_parte.partes.push_back(Parte{"x", EstadoParte::Perdido, std::nullopt, 0, ""});
    Diario diario;
    const ResultadoOle2 r = resgatar_ole2(d, com_parte, diario);
    EXPECT_EQ(std::holds_alternative<SaidaNada>(r.saida), n == 39) << n;
    EXPECT_EQ(r.diagnostico.partes.front().nome, "x");  // the container's parts stay
    if (n == 40) {
      // 40 bytes of text plus the 3 of the byte order mark.
      EXPECT_EQ(std::get<SaidaResgate>(r.saida).dados.size(), 43u);
      EXPECT_EQ(r.diagnostico.contagem.perdidos, 1u);
    } else {
      EXPECT_EQ(r.diagnostico.resumo, traduzir("ole2-concl-nada-texto"));
      EXPECT_EQ(r.diagnostico.veredito, Veredito::Irrecuperavel);
    }
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
