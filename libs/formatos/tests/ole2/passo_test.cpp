// The legacy Office repair step: what it writes, where, and its checks.
#include <zip.h>

#include <gtest/gtest.h>

#include "apoio_ole2.hpp"
#include "formatos/ole2/conferencia.hpp"
#include "formatos/ole2/passo.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;
namespace fs = std::filesystem;

// The rescue path is derived from the repaired file's path: same directory, the " (reparado)" mark
// removed, then the translated suffix and the new extension. The suffix arrives as a message key,
// so the expected names hold for pt-BR, fixed first.
TEST(Ole2Passo, NomeDoResgate) {
  nucleo::fixar_idioma("pt-BR");
  PastaTemporaria pasta;
  const fs::path reparados = pasta / "Reparados";
  fs::create_directories(reparados);
  EXPECT_EQ(caminho_resgate(reparados / "Orçamento (reparado).doc", "ole2-sufixo-dados", "xlsx"),
            reparados / "Orçamento (dados recuperados).xlsx");
  // With the first choice now on disk, the same call must answer with " (2)" after the suffix, so
  // the result depends on what the directory holds.
  pasta.gravar("Reparados/Orçamento (dados recuperados).xlsx", "x");
  EXPECT_EQ(caminho_resgate(reparados / "Orçamento (reparado).doc", "ole2-sufixo-dados", "xlsx"),
            reparados / "Orçamento (dados recuperados) (2).xlsx");
  // A number already in the name belongs to the stem and stays in front of the suffix.
  EXPECT_EQ(
      caminho_resgate(reparados / "Orçamento (reparado) (2).doc", "ole2-sufixo-texto", "docx"),
      reparados / "Orçamento (2) (texto recuperado).docx");
  // Both marks go, not just the last one, and no double space is left behind.
  EXPECT_EQ(
      caminho_resgate(reparados / "a (reparado) b (reparado).doc", "ole2-sufixo-texto", "txt"),
      reparados / "a b (texto recuperado).txt");
  // A leading dot does not start an extension, so the stem is ".x (reparado)". A path without a
  // directory comes back under ".".
  EXPECT_EQ(caminho_resgate(fs::path(".x (reparado)"), "ole2-sufixo-texto", "txt"),
            fs::path(".") / ".x (texto recuperado).txt");
}

TEST(Ole2Passo, ConteinerConferidoEGravado) {
  nucleo::fixar_idioma("pt-BR");
  PastaTemporaria pasta;
  auto bytes = bytes_de(amostra("texto.doc"));
  // Header offset 76 holds the number of the first FAT sector. Zeroing that sector loses the
  // chains it describes, while the stream data stays in place.
  zerar_setor(bytes, le32(bytes, 76));
  const fs::path saida = pasta / "Reparados" / "texto (reparado).doc";
  Diario diario;
  const auto r = passo_ole2(bytes, saida, diario);
  ASSERT_TRUE(r) << r.error().texto;
  EXPECT_EQ(r->saida, saida);
  // The main stream, read in file order past its broken chain, may hold swapped stretches.
  EXPECT_EQ(r->diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_TRUE(r->validacao.abriu);
  EXPECT_EQ(r->validacao.arquivos_total, 6u);
  EXPECT_EQ(r->validacao.arquivos_ok, 6u);
  // The validation entry closes the log of a successful step; the test below checks that it is
  // absent when nothing is written.
  EXPECT_EQ(diario.entradas.back().etapa, ETAPA_VALIDACAO);
  // Compared with the undamaged sample, so the streams must come back whole and not merely open.
  EXPECT_EQ(ler_com_olefile(bytes_de(saida))["fluxos"],
            ler_com_olefile(bytes_de(amostra("texto.doc")))["fluxos"]);
}

TEST(Ole2Passo, NadaAproveitavelNaoCriaNada) {
  nucleo::fixar_idioma("pt-BR");
  PastaTemporaria pasta;
  const fs::path saida = pasta / "Reparados" / "x (reparado).doc";
  Diario diario;
  // 300 bytes cannot even hold the 512-byte header of a compound file.
  const auto r = passo_ole2(std::vector<std::uint8_t>(300, 0), saida, diario);
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().texto.starts_with(traduzir("nada-aproveitavel"))) << r.error().texto;
  // The output directory itself must not appear, so creating it has to wait until there is
  // something to write.
  EXPECT_FALSE(fs::exists(pasta / "Reparados"));
  for (const auto& e : diario.entradas) EXPECT_NE(e.etapa, ETAPA_VALIDACAO);
}

// A file created under the chosen name meanwhile is left alone: the copy takes the next number.
TEST(Ole2Passo, UmArquivoJaExistenteNaoESubstituido) {
  nucleo::fixar_idioma("pt-BR");
  PastaTemporaria pasta;
  const fs::path saida = pasta.gravar("x (reparado).doc", "ocupado");
  Diario diario;
  const auto r = passo_ole2(bytes_de(amostra("texto.doc")), saida, diario);
  ASSERT_TRUE(r) << r.error().texto;
  EXPECT_EQ(r->saida, pasta / "x (reparado) (2).doc");
  EXPECT_EQ(formatos::teste::ler(saida), "ocupado");
}

TEST(Ole2Passo, ConferenciaDoConteiner) {
  const auto bom = bytes_de(amostra("tres.xls"));
  const Validacao v = validar_conteiner(bom);
  EXPECT_TRUE(v.abriu);
  EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
  EXPECT_GE(v.arquivos_total, 3u);
  // The reader says so only in its warnings when a FAT sector is gone.
  auto sem_fat = bom;
  zerar_setor(sem_fat, le32(sem_fat, 76));
  const Validacao z = validar_conteiner(sem_fat);
  // Both outcomes are accepted: a refusal to open, or fewer good streams than the total.
  EXPECT_TRUE(!z.abriu || z.arquivos_ok < z.arquivos_total);
  const Validacao lixo = validar_conteiner(std::vector<std::uint8_t>(4096, 7));
  EXPECT_FALSE(lixo.abriu);
  EXPECT_TRUE(lixo.erro && !lixo.erro->empty());
}

TEST(Ole2Passo, ConferenciaDoPacote) {
  auto zip_com = [](int entradas) {
    zip_error_t erro;
    zip_source_t* fonte = zip_source_buffer_create(nullptr, 0, 0, &erro);
    // zip_open_from_source takes over the source and zip_close releases it. The extra reference
    // keeps it alive for reading the archive back, and zip_source_free below drops it.
    zip_source_keep(fonte);
    zip_t* z = zip_open_from_source(fonte, ZIP_CREATE | ZIP_TRUNCATE, &erro);
    static const char texto[] = "abc";
    for (int i = 0; i < entradas; ++i) {
      zip_file_add(z, ("p" + std::to_string(i)).c_str(), zip_source_buffer(z, texto, 3, 0),
                   ZIP_FL_OVERWRITE);
    }
    // libzip reads the entry buffers and writes the archive here, so the size can be asked for
    // only afterwards.
    zip_close(z);
    zip_stat_t st;
    zip_source_stat(fonte, &st);
    std::vector<std::uint8_t> bytes(st.size);
    zip_source_open(fonte);
    zip_source_read(fonte, bytes.data(), st.size);
    zip_source_close(fonte);
    zip_source_free(fonte);
    return bytes;
  };
  // Four entries with three expected count as 3 of 3: the surplus entry does not raise the total.
  const Validacao tres = validar_pacote(zip_com(4), 3);
  EXPECT_TRUE(tres.abriu);
  EXPECT_EQ(tres.arquivos_total, 3u);
  EXPECT_EQ(tres.arquivos_ok, 3u);
  EXPECT_EQ(validar_pacote(zip_com(1), 0).arquivos_total, 1u);
  // These 22 bytes are a lone end of central directory record, a valid archive with no entries: it
  // opens, yet no entry counts as good.
  const Validacao vazio =
      validar_pacote(std::vector<std::uint8_t>{'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0,
                                               0,   0,   0, 0, 0, 0, 0, 0, 0, 0, 0},
                     1);
  EXPECT_TRUE(vazio.abriu);
  EXPECT_EQ(vazio.arquivos_ok, 0u);
  const Validacao lixo = validar_pacote(std::vector<std::uint8_t>(100, 1), 1);
  EXPECT_FALSE(lixo.abriu);
  EXPECT_TRUE(lixo.erro);
}

}  // namespace
}  // namespace tessel::formatos::ole2
