// The structure checks and the inventory, told through the journal and the verdict.
#include <gtest/gtest.h>

#include "apoio_pdf.hpp"
#include "formatos/compressao.hpp"
#include "formatos/pdf/fases.hpp"
#include "formatos/pdf/lexico.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::pdf {
namespace {

using nucleo::traduzir;
using teste::executar;
using teste::pdf_simples;

// The language is fixed before each test because the expected messages are compared as literal
// Portuguese text.
class PdfEstrutura : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_F(PdfEstrutura, ArquivoSaudavel) {
  // Two pages make six objects here, and the table check and the body scan must both arrive at
  // that number. A sound file also has no findings, yet still lists one part per page.
  const std::string pdf = pdf_simples(2);
  const auto e = executar(pdf);
  EXPECT_TRUE(e.disse("Cabeçalho de PDF versão 1.4 encontrado."));
  EXPECT_TRUE(e.disse("Tabela de posições conferida: 6 objetos no lugar certo."));
  EXPECT_TRUE(e.disse("Varredura: 6 objetos encontrados no arquivo, 0 com problema."));
  EXPECT_EQ(e.resultado.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(e.resultado.diagnostico.resumo, "O PDF está saudável: 2 páginas, estrutura conferida.");
  EXPECT_TRUE(e.resultado.diagnostico.achados.empty());
  ASSERT_EQ(e.resultado.diagnostico.partes.size(), 2u);
  EXPECT_EQ(e.resultado.diagnostico.partes[0].nome, "Página 1");
}

TEST_F(PdfEstrutura, ArquivoVazio) {
  const auto e = executar("");
  // The whole journal is compared, so an extra, absent or reordered message fails. Empty input is
  // not an error: the phases still run and end in an irrecoverable verdict with no output.
  EXPECT_EQ(e.mensagens(), (std::vector<std::string>{
                               "Examinando o PDF (0 B).",
                               traduzir("pdf-sem-cabecalho"),
                               traduzir("pdf-sem-startxref"),
                               "Varredura: 0 objetos encontrados no arquivo, 0 com problema.",
                               traduzir("pdf-vazio"),
                           }));
  EXPECT_EQ(e.resultado.diagnostico.veredito, Veredito::Irrecuperavel);
  EXPECT_TRUE(e.resultado.saida.vazia());
}

TEST_F(PdfEstrutura, DanosNaEstrutura) {
  const std::string sao = pdf_simples(2);
  // The search runs from the end, and 10 is the length of "startxref\n", so sx is the first digit
  // of the offset.
  const std::size_t sx = sao.rfind("startxref\n") + 10;
  // The digits up to the line end are replaced by 17, an offset that exists but does not hold the
  // table.
  const std::string xref_errado = sao.substr(0, sx) + "17" + sao.substr(sao.find('\n', sx));
  const std::string sem_eof = sao.substr(0, sao.rfind("%%EOF"));
  // Eleven bytes in front of every object; "startxref" follows the table, the table does not.
  const std::string deslocado = sao.substr(0, 15) + "%deslocado\n" + sao.substr(15, sx - 15) +
                                std::to_string(std::stoull(sao.substr(sx)) + 11) +
                                sao.substr(sao.find('\n', sx));
  // A second table whose /Prev points back at itself.
  const std::string laco_base = sao.substr(0, sao.rfind("xref\n"));
  // Searching back for "xref\n" stops inside "startxref", so laco_base keeps the first table and
  // ends in "start". The new table therefore begins at laco_base.size(), the offset given to both
  // /Prev and startxref. It lists just the free entry 0, which is why 0 objects are counted in
  // place, and the reader must stop on meeting the same table again.
  const std::string laco =
      laco_base + "xref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 7 /Root 1 0 R /Prev " +
      std::to_string(laco_base.size()) + " >>\nstartxref\n" + std::to_string(laco_base.size()) +
      "\n%%EOF\n";
  // A missing %%EOF and a looping /Prev leave the verdict sound; the other three cases make it
  // repairable. In the shifted case startxref is raised by 11, so the table is found and the fault
  // lies in its six entries, each 11 bytes short.
  const struct {
    std::string nome, pdf, mensagem;
    Veredito veredito;
  } casos[] = {
      {"lixo na frente", std::string(37, 'j') + sao,
       "Há 37 bytes estranhos antes do começo do PDF.", Veredito::Reparavel},
      {"startxref errado", xref_errado, "A tabela de posições não está onde o PDF diz (byte 17).",
       Veredito::Reparavel},
      {"sem %%EOF", sem_eof, traduzir("pdf-sem-eof"), Veredito::Saudavel},
      {"posicoes deslocadas", deslocado,
       "A tabela de posições está errada: 6 de 6 objetos não estão onde ela diz.",
       Veredito::Reparavel},
      {"Prev em laco", laco, "Tabela de posições conferida: 0 objetos no lugar certo.",
       Veredito::Saudavel},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    const auto e = executar(c.pdf);
    EXPECT_TRUE(e.disse(c.mensagem)) << ::testing::PrintToString(e.mensagens());
    EXPECT_EQ(e.resultado.diagnostico.veredito, c.veredito);
    // A copy is produced in each case, including those called sound.
    EXPECT_FALSE(e.resultado.saida.vazia());
  }
}

// A PDF whose object stream holds "<< page >> [1 2 3] (fim)" under `cabecalho`, its decoded
// data cut `corte` bytes after /First.
std::string pdf_com_pacote(const std::string& cabecalho, std::size_t corte) {
  // The page takes 31 bytes, so the array starts at 32 and "(fim)" at 40, ending at 45. The
  // headers in the test below depend on these offsets.
  const std::string objetos = "<< /Type /Page /Parent 2 0 R >> [1 2 3] (fim)";
  // The cut is made before compressing, so the Flate data is whole and what falls short is the
  // objects' text.
  const std::string cortado = (cabecalho + objetos).substr(0, cabecalho.size() + corte);
  const auto z = comprimir_zlib(teste::bytes(cortado));
  // /N is half the integers in the header, as each object has a number and an offset: "3 0 4 32 5
  // 40 " gives 3, with /First 14.
  const auto pares = teste::bytes(cabecalho);
  return teste::montar_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
       teste::fluxo(std::string(z.begin(), z.end()),
                    " /Type /ObjStm /N " + std::to_string(ler_inteiros(pares).size() / 2) +
                        " /First " + std::to_string(cabecalho.size()) + " /Filter /FlateDecode")});
}

TEST_F(PdfEstrutura, PacoteCortadoDaEstadoAosSeusObjetos) {
  // The data ends at 43, inside "(fim)". In the first header object 5 is the last, so its own
  // value is found cut. In the second, object 6 at 48 shows that 5 should have run past the end,
  // so both are blamed on the cut pack.
  const struct {
    std::string cabecalho;
    std::vector<std::string> obs;  // of objects 3, 4, 5...
  } casos[] = {
      {"3 0 4 32 5 40 ", {"", "", traduzir("pdf-obs-valor-cortado")}},
      {"3 0 4 32 5 40 6 48 ",
       {"", "", traduzir("pdf-obs-pacote-cortado"), traduzir("pdf-obs-pacote-cortado")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cabecalho);
    const std::string pdf = pdf_com_pacote(c.cabecalho, 43);
    auto lista = varrer_objetos(teste::bytes(pdf));
    Diagnostico diag;
    Diario diario;
    abrir_pacotes(lista, diag, diario);
    // The three objects of the scan stay first and the pack's are appended in header order, so
    // object number 3 + i sits at index 3 + i.
    ASSERT_EQ(lista.size(), 3 + c.obs.size());
    for (std::size_t i = 0; i < c.obs.size(); ++i) {
      EXPECT_EQ(lista[3 + i].num, 3 + i);
      EXPECT_EQ(lista[3 + i].obs, c.obs[i]);
      EXPECT_EQ(lista[3 + i].estado,
                c.obs[i].empty() ? EstadoParte::Integro : EstadoParte::Perdido);
      // A packed object has no place of its own in the file, so it takes the start of its stream,
      // the third object scanned.
      EXPECT_EQ(lista[3 + i].inicio, lista[2].inicio);
    }
    // The total includes lost objects: 3 for the first header and 4 for the second.
    EXPECT_EQ(diario.entradas.back().mensagem, "1 pacotes de objetos comprimidos abertos: " +
                                                   std::to_string(c.obs.size()) + " objetos.");
    const auto e = executar(pdf);
    EXPECT_TRUE(e.disse("Objeto 5: " + c.obs[2] + "."));
  }
}

TEST_F(PdfEstrutura, MapaGuardaUmObjetoPorNumero) {
  // All copies share number 5, so the start offset and the state are what decide between them.
  const auto obj = [](std::uint64_t inicio, EstadoParte estado, std::string corpo) {
    ObjetoPdf o;
    o.num = 5;
    o.inicio = inicio;
    o.estado = estado;
    o.corpo = CorpoSimples{Texto::proprio(corpo)};
    return o;
  };
  const auto guardado = [&](std::vector<ObjetoPdf> lista) {
    return teste::texto(
        std::get<CorpoSimples>(montar_mapa(std::move(lista), false).at(5).corpo).bytes.bytes);
  };
  // Between equally intact copies, the one further on in the file wins, as with an update appended
  // to a PDF.
  EXPECT_EQ(guardado({obj(100, EstadoParte::Integro, "a"), obj(9000, EstadoParte::Integro, "b")}),
            "b");
  EXPECT_EQ(guardado({obj(100, EstadoParte::Perdido, "a"), obj(9000, EstadoParte::Integro, "b")}),
            "b");
  // State outranks position: a lost copy at 9000 does not displace the intact one at 100.
  EXPECT_EQ(guardado({obj(100, EstadoParte::Integro, "a"), obj(9000, EstadoParte::Perdido, "b")}),
            "a");
  // Position means inicio, not the order in the list: the copy at 9000 comes first here and still
  // wins.
  EXPECT_EQ(guardado({obj(9000, EstadoParte::Integro, "b"), obj(100, EstadoParte::Integro, "a")}),
            "b");
  // A later copy cut short, or read only in part, does not replace the whole object.
  EXPECT_EQ(guardado({obj(100, EstadoParte::Integro, "a"), obj(9000, EstadoParte::Parcial, "b")}),
            "a");
  EXPECT_EQ(guardado({obj(100, EstadoParte::Integro, "a"), obj(9000, EstadoParte::ComErros, "b")}),
            "a");
  // With equal damage on both sides, position decides again.
  EXPECT_EQ(guardado({obj(100, EstadoParte::Parcial, "a"), obj(9000, EstadoParte::Parcial, "b")}),
            "b");
  // The linearization dictionary is left out of the map, even when intact.
  EXPECT_TRUE(montar_mapa({obj(1, EstadoParte::Integro, "<< /Linearized 1 >>")}, false).empty());
}

}  // namespace
}  // namespace tessel::formatos::pdf
