// The JPEG engine over sound photos from two producers and the damage its rules name; results
// read back by libjpeg-turbo's djpeg.
#include "formatos/imagem/jpeg.hpp"

#include <gtest/gtest.h>

#include <random>

#include "apoio_imagem.hpp"
#include "formatos/imagem/quantizacao_jpeg.hpp"
#include "formatos/imagem/validacao_imagem.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::imagem {
namespace {

using namespace teste;
using nucleo::traduzir;
using nucleo::traduzir_em;

// Offset of the first segment with this marker code, walking the segments before the scan.
std::size_t segmento(const Amostra& a, std::uint8_t codigo) {
  std::size_t p = 2;
  while (p + 4 <= a.size() && a[p] == 0xFF) {
    if (a[p + 1] == codigo) return p;
    if (a[p + 1] == 0xDA) break;
    p += 2 + (a[p + 2] << 8 | a[p + 3]);
  }
  ADD_FAILURE() << "no segment " << int(codigo);
  return 0;
}

Amostra sem_segmentos(Amostra a, std::uint8_t codigo) {
  for (;;) {
    std::size_t p = 2;
    bool achou = false;
    while (p + 4 <= a.size() && a[p] == 0xFF && a[p + 1] != 0xDA) {
      const std::size_t tamanho = 2 + (a[p + 2] << 8 | a[p + 3]);
      if (a[p + 1] == codigo) {
        a.erase(a.begin() + p, a.begin() + p + tamanho);
        achou = true;
        break;
      }
      p += tamanho;
    }
    if (!achou) return a;
  }
}

Amostra inserir(Amostra a, std::size_t pos, const Amostra& b) {
  a.insert(a.begin() + pos, b.begin(), b.end());
  return a;
}

// djpeg writes a PPM: "P6\n<w> <h>\n255\n". Warnings (exit 2) are no failure for a cut photo.
std::string dimensoes_djpeg(const Amostra& jpeg) {
  PastaTemporaria pasta;
  const auto arquivo = pasta.gravar("x.jpg", jpeg);
  std::string saida;
  const int status =
      rodar("djpeg -pnm " + aspas(arquivo) + " | head -c 20 | head -2 | tail -1", &saida);
  EXPECT_EQ(status, 0) << saida;
  while (!saida.empty() && saida.back() == '\n') saida.pop_back();
  return saida;
}

TEST(MotorJpeg, FotosSaudaveisSaemIguais) {
  for (const char* nome : {"foto.jpg", "progressiva.jpg", "miniatura.jpg", "reinicio.jpg"}) {
    SCOPED_TRACE(nome);
    const Amostra a = amostra_imagem(nome);
    Diario diario;
    const auto r = motor_jpeg(a, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
    EXPECT_EQ(bytes_da_saida(r), a);
    EXPECT_TRUE(r.diagnostico.achados.empty());
    ASSERT_EQ(r.diagnostico.partes.size(), 1u);
    EXPECT_EQ(r.diagnostico.partes[0].nome, traduzir("parte-foto", {{"dims", "320 x 240 pixels"}}));
    const Validacao v = validar_imagem(a, FormatoImagem::Jpeg);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    EXPECT_EQ(v.arquivos_ok, 1u);
  }
}

struct CasoJpeg {
  const char* nome;
  Amostra entrada;
  Veredito veredito;
  Amostra saida;          // empty: nothing saved
  std::string no_diario;  // an entry expected in the journal, when not empty
};

TEST(MotorJpeg, CasosDasRegras) {
  const Amostra foto = amostra_imagem("foto.jpg");
  const std::size_t dqt = segmento(foto, 0xDB);
  // Stray bytes after a COM or APPn block would make that block damaged: put them after the
  // tables, before the frame header.
  const std::size_t sof = segmento(foto, 0xC0);
  Amostra zeros_depois = foto;
  zeros_depois.resize(foto.size() + 4096, 0);
  Amostra lixo_depois = foto;
  lixo_depois.insert(lixo_depois.end(), {1, 2, 3});
  Amostra precisao_zero = foto;  // the frame header's sample precision
  precisao_zero[sof + 4] = 0;
  Amostra largura_demais = foto;  // 65503 pixels wide: libjpeg takes at most 65500
  largura_demais[sof + 7] = 0xFF;
  largura_demais[sof + 8] = 0xDF;
  const std::size_t sos = segmento(foto, 0xDA);
  Amostra repetido = foto;  // the second component of the scan named as the first
  repetido[sos + 7] = repetido[sos + 5];
  Amostra sos_estragado = foto;  // five components in a scan header that has room for three
  sos_estragado[sos + 4] = 5;
  Amostra componente_estranho = foto;  // a component the frame does not have
  componente_estranho[sos + 5] = 200;
  // The frame header moved after the scan: the scan belongs to no picture.
  const std::size_t tamanho_sof = 2 + (foto[sof + 2] << 8 | foto[sof + 3]);
  Amostra quadro_depois = sem_segmentos(foto, 0xC0);
  quadro_depois.insert(quadro_depois.end() - 2, foto.begin() + sof,
                       foto.begin() + sof + tamanho_sof);
  // The scan again after itself: a sequential frame takes each component once.
  Amostra duas_varreduras(foto.begin(), foto.end() - 2);
  duas_varreduras.insert(duas_varreduras.end(), foto.begin() + sos, foto.end());
  // A component whose quantisation table is never defined.
  Amostra sem_tabela = foto;
  EscalaQuantizacao escala;  // of the photo's own table
  for (const auto& t : ler_tabelas_quantizacao(
           Bytes(foto).subspan(dqt + 4, (foto[dqt + 2] << 8 | foto[dqt + 3]) - 2)))
    escala.observar(t);
  sem_tabela[sof + 10 + 2] = 3;
  Amostra ate_a_varredura(foto.begin(), foto.begin() + sos);
  ate_a_varredura.insert(ate_a_varredura.end(), {0xFF, 0xD9});
  Amostra longe(1048574, 0);
  Amostra perto(1048573, 0);
  const std::vector<CasoJpeg> casos = {
      {"dois bytes",
       {0xFF, 0xD8},
       Veredito::Irrecuperavel,
       {},
       traduzir("imagem-curta", {{"tamanho", "2 B"}})},
      {"comeco longe demais", inserir(foto, 0, longe), Veredito::Irrecuperavel, {}, ""},
      {"comeco no limite", inserir(foto, 0, perto), Veredito::Reparavel, foto, ""},
      {"lixo antes", inserir(foto, 0, Amostra(100, 0x11)), Veredito::Reparavel, foto,
       traduzir("jpeg-lixo-antes", {{"tamanho", "100 B"}})},
      {"preenchimento", inserir(foto, dqt, {0xFF, 0xFF}), Veredito::Saudavel, foto, ""},
      {"lixo entre segmentos", inserir(foto, sof, {0x12, 0x34}), Veredito::Reparavel, foto,
       traduzir("jpeg-lixo-pulado", {{"tamanho", "2 B"}})},
      {"amostras de 0 bits",
       precisao_zero,
       Veredito::Irrecuperavel,
       {},
       traduzir("jpeg-segmento-estragado", {{"codigo", "C0"}})},
      {"largura acima de 65500",
       largura_demais,
       Veredito::Irrecuperavel,
       {},
       traduzir("jpeg-segmento-estragado", {{"codigo", "C0"}})},
      {"sem quadro",
       sem_segmentos(foto, 0xC0),
       Veredito::Irrecuperavel,
       {},
       traduzir("jpeg-concl-sem-tabelas")},
      {"tabelas sem varredura",
       inserir(Amostra(foto.begin(), foto.begin() + sos), sos, {0xFF, 0xD9}),
       Veredito::Irrecuperavel,
       {},
       traduzir("jpeg-sem-varredura")},
      {"sem quantizacao",
       sem_segmentos(foto, 0xDB),
       Veredito::Irrecuperavel,
       {},
       traduzir("jpeg-sem-tabelas")},
      {"zeros depois do fim", zeros_depois, Veredito::Saudavel, foto,
       traduzir("jpeg-zeros-fim", {{"tamanho", "4,0 KB"}})},
      {"dados depois do fim", lixo_depois, Veredito::Saudavel, lixo_depois, ""},
      {"cabecalho da varredura estragado", sos_estragado, Veredito::ParcialmenteRecuperavel,
       ate_a_varredura, traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})},
      {"segundo cabecalho de quadro",
       inserir(foto, sos,
               Amostra(foto.begin() + sof,
                       foto.begin() + sof + 2 + (foto[sof + 2] << 8 | foto[sof + 3]))),
       Veredito::ParcialmenteRecuperavel, ate_a_varredura,
       traduzir("jpeg-segmento-estragado", {{"codigo", "C0"}})},
      {"condicao aritmetica invertida", inserir(foto, sos, {0xFF, 0xCC, 0x00, 0x04, 0x00, 0x03}),
       Veredito::ParcialmenteRecuperavel, ate_a_varredura,
       traduzir("jpeg-segmento-estragado", {{"codigo", "CC"}})},
      {"componente repetido na varredura", repetido, Veredito::ParcialmenteRecuperavel,
       ate_a_varredura, traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})},
      {"componente fora do quadro", componente_estranho, Veredito::ParcialmenteRecuperavel,
       ate_a_varredura, traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})},
      {"segunda varredura", duas_varreduras, Veredito::ParcialmenteRecuperavel, foto,
       traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})},
      // The standard table stands in for the one never defined, in front of the scan.
      {"tabela de quantizacao que falta", sem_tabela, Veredito::ParcialmenteRecuperavel,
       inserir(sem_tabela, sos, segmento_quantizacao({tabela_perdida(3)}, escala.valor())),
       traduzir("jpeg-quantizacao-padrao")},
      {"varredura antes do quadro",
       quadro_depois,
       Veredito::Irrecuperavel,
       {},
       traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_jpeg(c.entrada, diario);
    EXPECT_EQ(r.diagnostico.veredito, c.veredito);
    EXPECT_EQ(bytes_da_saida(r), c.saida);
    if (!c.no_diario.empty()) {
      EXPECT_TRUE(no_diario(diario, c.no_diario));
    }
    EXPECT_EQ(r.diagnostico.bytes_recuperados, r.saida.tamanho());
  }
}

TEST(MotorJpeg, SemHuffmanAvisaEConserta) {
  // cjpeg codes with the standard tables, which decoders stand in for missing ones.
  const Amostra sem = sem_segmentos(amostra_imagem("reinicio.jpg"), 0xC4);
  Diario diario;
  const auto r = motor_jpeg(sem, diario);
  EXPECT_TRUE(no_diario(diario, traduzir("jpeg-sem-huffman")));
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(bytes_da_saida(r), sem);
  // ffmpeg codes with tables of its own: without them the decoder meets codes the standard
  // tables do not hold, and the photo is not called sound.
  const Amostra sem_proprias = sem_segmentos(amostra_imagem("foto.jpg"), 0xC4);
  Diario outro;
  const auto e = motor_jpeg(sem_proprias, outro);
  EXPECT_EQ(e.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_TRUE(tem_problema(e.diagnostico, traduzir("jpeg-varredura-estragada")));
}

TEST(MotorJpeg, CortadaAoMeioFechaEDecodifica) {
  for (const char* nome : {"foto.jpg", "progressiva.jpg"}) {
    SCOPED_TRACE(nome);
    Amostra a = amostra_imagem(nome);
    a.resize(a.size() / 2);
    Diario diario;
    const auto r = motor_jpeg(a, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("jpeg-cortada")));
    ASSERT_EQ(r.diagnostico.partes.size(), 1u);
    EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Parcial);
    EXPECT_FALSE(r.diagnostico.partes[0].tamanho_esperado.has_value());
    const Amostra s = bytes_da_saida(r);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s[s.size() - 2], 0xFF);
    EXPECT_EQ(s.back(), 0xD9);
    EXPECT_NE(s[s.size() - 3], 0xFF);
    EXPECT_EQ(dimensoes_djpeg(s), "320 240");
    EXPECT_TRUE(validar_imagem(s, FormatoImagem::Jpeg).abriu);
  }
}

TEST(MotorJpeg, App1EstragadoERetiradoSemTrocarAFotoPelaMiniatura) {
  Amostra a = amostra_imagem("miniatura.jpg");
  const std::size_t app1 = segmento(a, 0xE1);
  // A length that ends the block inside its EXIF data, on a byte that is not FF.
  a[app1 + 2] = 0x00;
  a[app1 + 3] = 0x20;
  ASSERT_NE(a[app1 + 2 + 0x20], 0xFF);
  Diario diario;
  const auto r = motor_jpeg(a, diario);
  EXPECT_EQ(r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_TRUE(tem_problema(
      r.diagnostico, traduzir("jpeg-bloco-estragado", {{"bloco", traduzir("jpeg-bloco-exif")}})));
  ASSERT_EQ(r.diagnostico.partes.size(), 2u);
  EXPECT_EQ(r.diagnostico.partes[0].nome, traduzir("parte-foto", {{"dims", "320 x 240 pixels"}}));
  EXPECT_EQ(r.diagnostico.partes[1].estado, EstadoParte::Perdido);
  EXPECT_EQ(r.diagnostico.partes[1].tamanho_esperado, 0x20u);
  EXPECT_EQ(r.diagnostico.partes[1].recuperado, 0u);
  const Amostra s = bytes_da_saida(r);
  EXPECT_EQ(dimensoes_djpeg(s), "320 240");
  // The photo itself, whole: its scan data is all there.
  EXPECT_GT(s.size(), amostra_imagem("foto.jpg").size() - 100);
}

// A Huffman table whose counts no decoder takes stops every decoder; left out, the standard
// table takes its place as for a photo without tables, and the photo is not called whole.
TEST(MotorJpeg, TabelaDeHuffmanEstragadaDaLugarAPadrao) {
  const Amostra a = amostra_imagem("foto.jpg");
  const std::size_t dht = segmento(a, 0xC4);
  Amostra codigos_demais = a;  // three codes of 1 bit
  codigos_demais[dht + 5] = 3;
  Amostra alem_do_segmento = a;  // 200 codes of 16 bits, more than the segment holds
  alem_do_segmento[dht + 20] = 200;
  for (const Amostra& e : {codigos_demais, alem_do_segmento}) {
    EXPECT_FALSE(validar_imagem(e, FormatoImagem::Jpeg).abriu);
    Diario diario;
    const auto r = motor_jpeg(e, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("jpeg-huffman-estragada")));
    const Amostra s = bytes_da_saida(r);
    const Validacao v = validar_imagem(s, FormatoImagem::Jpeg);
    EXPECT_TRUE(v.abriu) << v.erro.value_or("");
    EXPECT_EQ(dimensoes_djpeg(s), "320 240");
  }
}

// Scan headers decoders refuse, so the photo is kept only up to them: one names Huffman table 2,
// which no segment defines (decoders have standard tables for 0 and 1 only); a progressive DC
// scan's band reaches past the DC coefficient.
TEST(MotorJpeg, VarreduraQueNenhumDecodificadorAceita) {
  Amostra huffman_2 = amostra_imagem("foto.jpg");
  huffman_2[segmento(huffman_2, 0xDA) + 6] = 0x22;  // the first component's tables: 2 and 2
  Amostra banda_errada = amostra_imagem("progressiva.jpg");
  const std::size_t sos = segmento(banda_errada, 0xDA);
  banda_errada[sos + 5 + 2 * banda_errada[sos + 4] + 1] = 5;  // Se of a DC scan
  for (const Amostra& a : {huffman_2, banda_errada}) {
    EXPECT_FALSE(validar_imagem(a, FormatoImagem::Jpeg).abriu);
    Diario diario;
    const auto r = motor_jpeg(a, diario);
    EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(
        tem_problema(r.diagnostico, traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})));
  }
}

// Offset of the scan data: just past the first scan header.
std::size_t dados_da_varredura(const Amostra& a) {
  const std::size_t sos = segmento(a, 0xDA);
  return sos + 2 + (a[sos + 2] << 8 | a[sos + 3]);
}

Amostra zerado(Amostra a, std::size_t pos, std::size_t tamanho) {
  std::fill(a.begin() + pos, a.begin() + pos + tamanho, 0);
  return a;
}

// Mean difference per channel (0 to 255) between two decodes of the same picture, by PIL; -1
// when either does not decode.
double diferenca_media(const std::filesystem::path& a, const std::filesystem::path& b) {
  static constexpr const char* PROGRAMA =
      "import sys\n"
      "from PIL import Image, ImageChops, ImageStat\n"
      "try:\n"
      "    x = Image.open(sys.argv[1]).convert(\"RGB\")\n"
      "    y = Image.open(sys.argv[2]).convert(\"RGB\")\n"
      "    print(sum(ImageStat.Stat(ImageChops.difference(x, y)).mean) / 3)\n"
      "except Exception:\n"
      "    print(-1)\n";
  std::string saida;
  rodar("/usr/bin/python3 -c '" + std::string(PROGRAMA) + "' " + aspas(a) + " " + aspas(b), &saida);
  return std::strtod(saida.c_str(), nullptr);
}

// Offsets of every quantisation segment before the scan.
std::vector<std::size_t> segmentos_dqt(const Amostra& a) {
  std::vector<std::size_t> r;
  for (std::size_t p = 2; p + 4 <= a.size() && a[p] == 0xFF && a[p + 1] != 0xDA;
       p += 2 + (a[p + 2] << 8 | a[p + 3]))
    if (a[p + 1] == 0xDB) r.push_back(p);
  return r;
}

// Quantisation tables with zero entries (libjpeg decodes them grey without a word) or lost with
// their marker: the standard tables take their place in front of the scan, the photo decodes
// whole, its colours only approximate, and the answer says so.
TEST(MotorJpeg, TabelasDeQuantizacaoPerdidasDaoLugarAsPadrao) {
  const auto entradas_zeradas = [](Amostra a) {
    for (const std::size_t p : segmentos_dqt(a))
      std::fill(a.begin() + p + 5, a.begin() + p + 2 + (a[p + 2] << 8 | a[p + 3]), 0);
    return a;
  };
  const Amostra pil = amostra_imagem("pil.jpg");
  ASSERT_EQ(segmentos_dqt(pil).size(), 2u);  // libjpeg writes one table per segment
  const std::size_t dqt0 = segmentos_dqt(pil)[0], dqt1 = segmentos_dqt(pil)[1];
  Amostra uma_entrada = pil;
  uma_entrada[dqt1 + 5 + 40] = 0;
  struct Caso {
    const char* nome;
    const char* amostra;
    Amostra entrada;
  };
  const std::vector<Caso> casos = {
      {"tabela do ffmpeg zerada", "foto.jpg", entradas_zeradas(amostra_imagem("foto.jpg"))},
      {"tabelas do PIL zeradas", "pil.jpg", entradas_zeradas(pil)},
      {"progressiva zerada", "progressiva.jpg",
       entradas_zeradas(amostra_imagem("progressiva.jpg"))},
      {"com reinicios zerada", "reinicio.jpg", entradas_zeradas(amostra_imagem("reinicio.jpg"))},
      {"uma entrada zerada", "pil.jpg", uma_entrada},
      {"primeiro segmento zerado com o marcador", "pil.jpg", zerado(pil, dqt0, dqt1 - dqt0)},
      {"segundo segmento zerado com o identificador", "pil.jpg", zerado(pil, dqt1 + 4, 65)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_jpeg(c.entrada, diario);
    const Diagnostico& d = r.diagnostico;
    EXPECT_EQ(d.veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_TRUE(tem_problema(d, traduzir("jpeg-quantizacao-padrao")));
    ASSERT_FALSE(d.partes.empty());
    EXPECT_EQ(d.partes[0].estado, EstadoParte::Parcial);
    EXPECT_EQ(d.partes[0].observacao, traduzir("jpeg-obs-quantizacao"));
    const std::string dims =
        c.amostra == std::string("pil.jpg") ? "360 x 250 pixels" : "320 x 240 pixels";
    EXPECT_EQ(d.resumo, traduzir("jpeg-concl-quantizacao", {{"dims", dims}}));
    // djpeg decodes the copy whole, without a warning, and the picture is near the sound one.
    PastaTemporaria pasta;
    const auto copia = pasta.gravar("c.jpg", bytes_da_saida(r));
    const auto danificado = pasta.gravar("d.jpg", c.entrada);
    std::string saida;
    EXPECT_EQ(rodar("djpeg -outfile /dev/null " + aspas(copia), &saida), 0) << saida;
    const auto sadio = pasta_amostras() / c.amostra;
    const double na_copia = diferenca_media(copia, sadio);
    EXPECT_GE(na_copia, 0);
    EXPECT_LT(na_copia, 12) << "the copy is far from the sound photo";
    const double no_danificado = diferenca_media(danificado, sadio);
    if (no_danificado >= 0) {
      EXPECT_LT(na_copia, no_danificado);
    }
    EXPECT_EQ(validar_imagem(bytes_da_saida(r), FormatoImagem::Jpeg).arquivos_ok, 1u);
  }
}

// The name of a damaged segment is its marker code, once: "the DA block".
TEST(MotorJpeg, SegmentoEstragadoNomeadoUmaVez) {
  Amostra a = amostra_imagem("foto.jpg");
  a[segmento(a, 0xDA) + 4] = 5;  // five components in a scan header that has room for three
  Diario diario;
  const auto r = motor_jpeg(a, diario);
  const std::string linha = traduzir_em("pt-BR", "jpeg-segmento-estragado", {{"codigo", "DA"}});
  EXPECT_EQ(linha.rfind("O bloco DA da foto está estragado", 0), 0u) << linha;
  EXPECT_TRUE(tem_problema(r.diagnostico, traduzir("jpeg-segmento-estragado", {{"codigo", "DA"}})));
}

// A frame header declaring some 65300 x 65300 pixels over a few hundred bytes: the check decodes
// the rows the data can hold and counts the picture as not read, instead of decoding billions of
// grey pixels.
TEST(ValidarJpeg, LinhasAlemDoQueOsDadosCabemNaoSaoDecodificadas) {
  Amostra a = amostra_imagem("foto.jpg");
  const std::size_t sof = segmento(a, 0xC0);
  a[sof + 5] = a[sof + 7] = 0xFE;  // height and width near 65300
  a.resize(dados_da_varredura(a) + 100);
  const Validacao v = validar_imagem(a, FormatoImagem::Jpeg, true);
  EXPECT_TRUE(v.abriu);
  EXPECT_EQ(v.arquivos_ok, 0u);
  const std::uint64_t largura = (a[sof + 7] << 8) | a[sof + 8];
  const std::uint64_t linhas = ((1ull << 24) + 1024 * a.size()) / largura;
  EXPECT_EQ(v.erro, traduzir("val-jpeg-linhas-alem-dos-dados",
                             {{"linhas", linhas}, {"total", (a[sof + 5] << 8) | a[sof + 6]}}));
}

// Offset of the n-th restart marker (n from 0).
std::size_t reinicio(const Amostra& a, int n) {
  for (std::size_t p = dados_da_varredura(a); p + 1 < a.size(); ++p) {
    if (a[p] == 0xFF && a[p + 1] >= 0xD0 && a[p + 1] <= 0xD7 && n-- == 0) return p;
  }
  ADD_FAILURE() << "no restart marker";
  return 0;
}

// Damage inside the scan data decodes to the last row, with libjpeg's "Corrupt JPEG data"
// warnings: the check opens such a copy but does not count it read whole. Where the engine can
// see the damage in one pass it calls the photo partial itself; where it cannot (a zeroed
// stretch that optimised tables decode as flat blocks, flipped bytes) the check still refuses.
struct CasoVarredura {
  const char* nome;
  Amostra entrada;
  std::string problema;  // the engine's problem line, or empty where it need not see the damage
};

TEST(MotorJpeg, VarreduraEstragadaNaoPassaPorInteira) {
  const Amostra foto = amostra_imagem("foto.jpg");
  const Amostra padrao = amostra_imagem("reinicio.jpg");
  const std::size_t meio_foto = (dados_da_varredura(foto) + foto.size()) / 2;
  // Inside a row of blocks, between two restart markers.
  const std::size_t meio_padrao = reinicio(padrao, 6) + 20;
  Amostra trocados = foto;
  for (std::size_t k = 0; k < 8; ++k) trocados[meio_foto + 37 * k] ^= 0xFF;
  Amostra fora_de_ordem = padrao;
  fora_de_ordem[reinicio(padrao, 3) + 1] = 0xD6;
  const std::vector<CasoVarredura> casos = {
      {"zerado com as tabelas padrao", zerado(padrao, meio_padrao, 64),
       traduzir("jpeg-varredura-zeros", {{"tamanho", "64 B"}})},
      {"reinicio fora de ordem", fora_de_ordem, traduzir("jpeg-reinicio-fora-de-ordem")},
      {"zerado com tabelas otimizadas", zerado(foto, meio_foto, 300), ""},
      {"bytes trocados", trocados, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Diario diario;
    const auto r = motor_jpeg(c.entrada, diario);
    if (!c.problema.empty()) {
      EXPECT_EQ(r.diagnostico.veredito, Veredito::ParcialmenteRecuperavel);
      EXPECT_TRUE(tem_problema(r.diagnostico, c.problema));
      ASSERT_FALSE(r.diagnostico.partes.empty());
      EXPECT_EQ(r.diagnostico.partes[0].estado, EstadoParte::Parcial);
      EXPECT_EQ(r.diagnostico.resumo,
                traduzir("jpeg-concl-varredura", {{"dims", "320 x 240 pixels"}}));
    }
    const Validacao v = validar_imagem(bytes_da_saida(r), FormatoImagem::Jpeg);
    EXPECT_TRUE(v.abriu);
    EXPECT_EQ(v.arquivos_total, 1u);
    EXPECT_EQ(v.arquivos_ok, 0u);
    ASSERT_TRUE(v.erro.has_value());
    EXPECT_NE(v.erro->find("Corrupt JPEG data"), std::string::npos) << *v.erro;
  }
}

// A photo cut short draws the warnings of data ending early; they fail the check unless the
// engine found the photo cut and said so.
TEST(ValidarJpeg, AvisosDeCorteSoValemParaFotoCortada) {
  Amostra a = amostra_imagem("foto.jpg");
  a.resize(a.size() / 2);
  Diario diario;
  const auto r = examinar_jpeg(a, diario);
  EXPECT_TRUE(r.cortada);
  const Amostra s = r.resultado.saida.contigua();
  EXPECT_EQ(validar_imagem(s, FormatoImagem::Jpeg, true).arquivos_ok, 1u);
  const Validacao v = validar_imagem(s, FormatoImagem::Jpeg);
  EXPECT_TRUE(v.abriu);
  EXPECT_EQ(v.arquivos_ok, 0u);
}

TEST(MotorJpeg, NomesDosBlocos) {
  EXPECT_EQ(nome_bloco_jpeg(0xE0), traduzir("jpeg-bloco-jfif"));
  EXPECT_EQ(nome_bloco_jpeg(0xED), traduzir("jpeg-bloco-photoshop"));
  EXPECT_EQ(nome_bloco_jpeg(0xFE), traduzir("jpeg-bloco-comentario"));
  EXPECT_EQ(nome_bloco_jpeg(0xE3), traduzir("jpeg-bloco-app", {{"n", 3}}));
  EXPECT_EQ(nome_bloco_jpeg(0xC4), traduzir("jpeg-bloco-outro", {{"codigo", "C4"}}));
}

TEST(ValidarJpeg, LixoNaoAbreEDizPorque) {
  const Amostra lixo(5000, 0x5A);
  const Validacao v = validar_imagem(lixo, FormatoImagem::Jpeg);
  EXPECT_FALSE(v.abriu);
  EXPECT_EQ(v.arquivos_total, 0u);
  ASSERT_TRUE(v.erro.has_value());
  EXPECT_NE(v.erro->find("Not a JPEG file"), std::string::npos) << *v.erro;
  EXPECT_FALSE(validar_imagem({}, FormatoImagem::Jpeg).abriu);
}

// A photo's scan data hit by three bursts of random bytes: djpeg warns "Corrupt JPEG data: bad
// Huffman code". The decoder from memory must see it too (with the whole file in its buffer the
// library decodes such codes as zeros without a word), and the engine, which decodes its copy,
// must say so in the diagnosis as in the repair: never sound, never repaired whole.
TEST(MotorJpeg, RajadasNaVarreduraQueODecodificadorVe) {
  for (const char* nome : {"pil.jpg", "foto.jpg", "reinicio.jpg"}) {
    const Amostra a = amostra_imagem(nome);
    const std::size_t sos = segmento(a, 0xDA);
    const std::size_t inicio = sos + 2 + (a[sos + 2] << 8 | a[sos + 3]);
    const std::size_t fim = a.size() - 2;
    int avisados = 0;
    for (unsigned semente = 1; semente <= 6; ++semente) {
      SCOPED_TRACE(std::string(nome) + " " + std::to_string(semente));
      std::mt19937 g(semente);
      Amostra d = a;
      for (int k = 0; k < 3; ++k) {
        const std::size_t p = inicio + g() % (fim - inicio - 25);
        for (std::size_t i = p; i < p + 25; ++i) d[i] = static_cast<std::uint8_t>(g());
      }
      Diario diario;
      ResultadoJpeg r = examinar_jpeg(d, diario);
      const Amostra s = bytes_da_saida(r.resultado);
      PastaTemporaria pasta;
      std::string saida;
      const int status =
          rodar("djpeg -outfile /dev/null " + aspas(pasta.gravar("s.jpg", s)), &saida);
      const Validacao v = validar_imagem(s, FormatoImagem::Jpeg, r.cortada);
      // A photo the engine found cut draws djpeg's warnings of data ending early: only those
      // are expected of it.
      const bool so_corte = r.cortada && saida.find("premature end") != std::string::npos &&
                            saida.find("bad Huffman") == std::string::npos;
      if (status != 0 && !so_corte) {
        ++avisados;
        // What djpeg refuses or warns of, the check and the engine see.
        EXPECT_EQ(v.arquivos_ok, 0u) << saida;
        EXPECT_NE(r.resultado.diagnostico.veredito, Veredito::Saudavel) << saida;
        EXPECT_NE(r.resultado.diagnostico.veredito, Veredito::Reparavel) << saida;
      }
      // The diagnosis says what the repair's engine says.
      Diario outro;
      EXPECT_EQ(motor_jpeg(d, outro).diagnostico.veredito, r.resultado.diagnostico.veredito);
      if (r.resultado.diagnostico.veredito == Veredito::Saudavel ||
          r.resultado.diagnostico.veredito == Veredito::Reparavel) {
        EXPECT_EQ(status, 0) << saida;
        EXPECT_EQ(v.arquivos_ok, 1u);
      }
    }
    EXPECT_GT(avisados, 0) << nome;
  }
}

}  // namespace
}  // namespace tessel::formatos::imagem
