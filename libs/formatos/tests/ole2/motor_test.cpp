// The engine driver: parts, recognition of the document's kind and the verdict.
#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/motor.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;

// The match is on the whole translated message, so a test must fix the language before it runs the
// engine or builds the expected text.
bool journaled(const Diario& d, const std::string& texto) {
  for (const auto& e : d.entradas)
    if (e.mensagem == texto) return true;
  return false;
}

Objeto fluxo(const std::string& nome, std::size_t n = 200) { return {{nome}, false, conteudo(n)}; }

// Main streams whose own records hold, as their programs read them: a Word 6 file information
// block (no piece table to follow), a workbook of one BOF and its EOF, a presentation of one atom.
Objeto word(const std::string& nome) {
  // The explicit length keeps the trailing zero byte, which a string built from the bare literal
  // would lose.
  std::string b("\xEC\xA5\x65\x00", 4);
  b.resize(200, '\0');
  return {{nome}, false, b};
}
Objeto excel(const std::string& nome) {
  std::string b("\x09\x08\x10\x00\x00\x06\x05\x00", 8);
  // The BOF header declares 0x10 = 16 bytes of body, so with its own 4 bytes the record ends at
  // 20. The EOF must start exactly there, or a reader walking the records would miss it.
  b.resize(20, '\0');
  b += std::string("\x0A\x00\x00\x00", 4);
  return {{nome}, false, b};
}
Objeto powerpoint() {
  std::string b("\x01\x00\xE9\x03\xC0\x00\x00\x00", 8);  // a document atom of 192 bytes
  // Eight header bytes and the declared 192 make 200, so the atom ends exactly where the stream
  // does.
  b.resize(200, '\0');
  return {{"PowerPoint Document"}, false, b};
}

// Stream names are matched without regard to case, and either table stream satisfies a Word
// document. A missing companion stream adds a finding but does not change the recognised kind.
TEST(Ole2Motor, ReconheceOTipoPelosFluxos) {
  nucleo::fixar_idioma("pt-BR");
  struct Caso {
    std::vector<Objeto> objetos;
    std::string tipo;
    std::vector<std::string> achados;
  };
  const std::vector<Caso> casos = {
      {{word("WordDocument"), fluxo("1Table")}, "ole2-tipo-word", {}},
      {{word("WORDDOCUMENT"), fluxo("0table")}, "ole2-tipo-word", {}},
      {{word("WordDocument"), fluxo("Data")}, "ole2-tipo-word", {traduzir("ole2-sem-1table")}},
      {{excel("Book")}, "ole2-tipo-excel", {}},
      {{excel("workbook")}, "ole2-tipo-excel", {}},
      {{powerpoint()}, "ole2-tipo-powerpoint", {traduzir("ole2-sem-current-user")}},
      {{fluxo("__substg1.0_0037001F"), fluxo("__properties_version1.0")}, "ole2-tipo-outlook", {}},
      {{fluxo("Contents")}, "ole2-tipo-documento", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    Diario diario;
    const ResultadoOle2 r = motor_ole2(gerar(3, {}, c.objetos), diario);
    EXPECT_EQ(r.diagnostico.motor, "ole2");
    EXPECT_EQ(r.diagnostico.achados, c.achados);
    // The kind is translated first and then placed inside the translated message, as the journal
    // holds it.
    EXPECT_TRUE(journaled(diario, traduzir("ole2-reconhecido", {{"tipo", traduzir(c.tipo)}})));
    EXPECT_TRUE(std::holds_alternative<SaidaConteiner>(r.saida));
    // The output is a container in every case, so only the findings separate the verdicts: one
    // finding is enough to turn Saudavel into Reparavel.
    EXPECT_EQ(r.diagnostico.veredito, c.achados.empty() ? Veredito::Saudavel : Veredito::Reparavel);
  }
}

TEST(Ole2Motor, DocumentoSaudavel) {
  nucleo::fixar_idioma("pt-BR");
  Diario diario;
  const auto bytes = bytes_de(amostra("texto.doc"));
  const ResultadoOle2 r = motor_ole2(bytes, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(r.diagnostico.resumo, traduzir("ole2-concl-saudavel", {{"total", 6}}));
  EXPECT_EQ(r.diagnostico.partes.size(), 6u);
  EXPECT_EQ(r.diagnostico.tamanho, bytes.size());
  // In a sound file every expected byte counts as recovered, so the two totals must agree.
  EXPECT_EQ(r.diagnostico.bytes_esperados, r.diagnostico.bytes_recuperados);
  EXPECT_TRUE(
      journaled(diario, traduzir("ole2-reconhecido", {{"tipo", traduzir("ole2-tipo-word")}})));
}

TEST(Ole2Motor, ParteParcialDaRecuperacaoParcial) {
  nucleo::fixar_idioma("pt-BR");
  auto bytes = gerar(3, {}, {fluxo("Contents", 5000), fluxo("Outro", 100)});
  // The stream's start sector points past the end of the file: nothing of it is read.
  for (std::size_t p = 512; p + 128 <= bytes.size(); p += 128) {
    // Directory entries are 128 bytes long and hold UTF-16LE names, hence the letters at offsets 0
    // and 2. Offset 66 is the object type, where 2 means a stream, and offset 116 is the start
    // sector. The loop tries every 128-byte slot after the header, so these checks alone pick out
    // the entry.
    if (bytes[p] == 'C' && bytes[p + 2] == 'o' && bytes[p + 66] == 2)
      escrever_le32(bytes, p + 116, 5000);
  }
  Diario diario;
  const ResultadoOle2 r = motor_ole2(bytes, diario);
  // One part is lost but "Outro" is still whole, which makes the file partially recoverable rather
  // than irrecoverable.
  EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(r.diagnostico.contagem.perdidos, 1u);
  EXPECT_EQ(r.diagnostico.resumo,
            traduzir("ole2-concl-parcial",
                     {{"integras", 1}, {"com_erros", 0}, {"parciais", 0}, {"perdidas", 1}}));
  // The order of the parts is not assumed; with two parts, the lost one is whichever bears the
  // name.
  const Parte& perdida = r.diagnostico.partes[0].nome == "Contents" ? r.diagnostico.partes[0]
                                                                    : r.diagnostico.partes[1];
  EXPECT_EQ(perdida.estado, EstadoParte::Perdido);
  EXPECT_TRUE(journaled(diario, traduzir("ole2-parte-problema",
                                         {{"nome", "Contents"}, {"obs", perdida.observacao}})));
}

TEST(Ole2Motor, SemNenhumByteSalvoORegateTemSuaVez) {
  nucleo::fixar_idioma("pt-BR");
  // The first input is a well-formed container holding only a storage and an empty stream; the
  // second is 300 bytes, shorter than the 512-byte header. Both must end the same way, since
  // neither has any content to save.
  for (const auto& bytes : {gerar(3, {}, {{{"s"}, true, "", {}}, {{"vazio"}, false, ""}}),
                            std::vector<std::uint8_t>(300, 0x41)}) {
    Diario diario;
    const ResultadoOle2 r = motor_ole2(bytes, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Irrecuperavel);
    EXPECT_TRUE(std::holds_alternative<SaidaNada>(r.saida));
    // With no part to measure by, the size of the whole file stands as what was expected.
    EXPECT_EQ(r.diagnostico.bytes_esperados, bytes.size());
  }
}

}  // namespace
}  // namespace tessel::formatos::ole2
