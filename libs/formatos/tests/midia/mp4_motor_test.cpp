#include "formatos/midia/mp4_motor.hpp"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "formatos/midia/mp4_escritor.hpp"
#include "formatos/midia/mp4_passo.hpp"
#include "formatos/midia/mp4_tabelas.hpp"
#include "formatos/nomes.hpp"
#include "mp4_apoio.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

namespace fs = std::filesystem;
using teste::caixa;
using teste::Dados;
using teste::juntar;
using teste::u32s;

// The engine over `dados`; its output written to a file (when there is one) for the readers.
struct Reparo {
  Dados dados;
  ResultadoMotor r;
  fs::path arquivo;
  Diagnostico& d() { return r.diagnostico; }
};

Reparo reparar(Dados dados, const teste::PastaTemporaria& pasta, std::string nome = "saida.mp4") {
  Reparo rep{std::move(dados), {}, {}};
  Diario diario;
  rep.r = motor_mp4(rep.dados, diario);
  EXPECT_EQ(rep.r.diagnostico.tamanho, rep.dados.size());
  if (!rep.r.saida.vazia()) rep.arquivo = pasta.gravar(nome, rep.r.saida.contigua());
  return rep;
}

std::vector<EstadoParte> estados(const Diagnostico& d) {
  std::vector<EstadoParte> e;
  for (const auto& p : d.partes) e.push_back(p.estado);
  return e;
}

int contar_topo(const Dados& d, std::string_view tipo) {
  Diagnostico diag;
  Diario diario;
  int n = 0;
  for (const auto& c : varrer_caixas(d, diag, diario)) n += c.tipo == fourcc(tipo);
  return n;
}

void decodifica_e_dura(const Reparo& rep, double segundos, double folga = 0.6) {
  ASSERT_FALSE(rep.arquivo.empty());
  std::string erros;
  EXPECT_TRUE(teste::decodifica_limpo(rep.arquivo, &erros)) << erros;
  EXPECT_NEAR(teste::duracao_ffprobe(rep.arquivo), segundos, folga);
}

class Mp4MotorInteiro : public ::testing::TestWithParam<const char*> {};

TEST_P(Mp4MotorInteiro, SaudavelEDecodifica) {
  teste::PastaTemporaria pasta;
  Reparo rep = reparar(teste::video(GetParam()), pasta, std::string("saida_") + GetParam());
  EXPECT_EQ(rep.d().veredito, Veredito::Saudavel) << rep.d().resumo;
  EXPECT_TRUE(rep.d().achados.empty());
  const std::string nome = GetParam();
  if (nome.starts_with("frag")) {
    ASSERT_EQ(rep.d().partes.size(), 1u);
  } else {
    ASSERT_EQ(rep.d().partes.size(), 2u);
    EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::Integro, EstadoParte::Integro}));
    EXPECT_EQ(rep.d().partes[0].observacao, nucleo::traduzir("obs-quadros", {{"n", 250}}));
    EXPECT_EQ(rep.d().resumo, nucleo::traduzir("mp4-concl-saudavel", {{"tempo", "0:10"}}));
  }
  EXPECT_EQ(rep.d().bytes_esperados, rep.dados.size());
  EXPECT_EQ(rep.d().bytes_recuperados, rep.r.saida.tamanho());
  decodifica_e_dura(rep, 10);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Mp4MotorInteiro,
                         ::testing::Values("normal.mp4", "rapido.mp4", "frag.mp4", "normal.mov",
                                           "rapido.mov"),
                         [](const auto& info) {
                           std::string n = info.param;
                           n[n.find('.')] = '_';
                           return n;
                         });

class Mp4MotorCortado : public ::testing::TestWithParam<const char*> {};

TEST_P(Mp4MotorCortado, RapidoCortadoEm60PorCento) {
  teste::PastaTemporaria pasta;
  Dados d = teste::video(GetParam());
  d.resize(d.size() * 6 / 10);
  Reparo rep = reparar(std::move(d), pasta, std::string("saida_") + GetParam());
  EXPECT_EQ(rep.d().veredito, Veredito::ParcialmenteRecuperavel);
  EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::Parcial, EstadoParte::Parcial}));
  EXPECT_EQ(rep.d().achados, std::vector<std::string>{nucleo::traduzir("mp4-cortado")});
  decodifica_e_dura(rep, 6, 0.8);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Mp4MotorCortado, ::testing::Values("rapido.mp4", "rapido.mov"),
                         [](const auto& info) {
                           std::string n = info.param;
                           n[n.find('.')] = '_';
                           return n;
                         });

// Bytes put before a file move its boxes but not its chunk offsets, which count from the first
// box: the copy is laid out from there and decodes as the original does.
TEST(Mp4Motor, LixoNaFrenteOffsetsContamDoComecoReal) {
  for (const char* nome : {"normal.mp4", "rapido.mp4"}) {
    teste::PastaTemporaria pasta;
    Reparo rep = reparar(juntar({Dados(3000, 0xEE), teste::video(nome)}), pasta);
    EXPECT_EQ(rep.d().veredito, Veredito::Reparavel) << nome << ": " << rep.d().resumo;
    EXPECT_NE(std::find(rep.d().achados.begin(), rep.d().achados.end(),
                        nucleo::traduzir("mp4-offsets-deslocados",
                                         {{"tamanho", formatar_tamanho(3000)}})),
              rep.d().achados.end())
        << nome;
    decodifica_e_dura(rep, 10);
  }
}

// Media data zeroed inside still lies where the tables say: the engine sees it (a NAL unit with
// 00 00 00, lengths that do not fill the sample, a sound frame of zeros) and never calls the
// track whole.
TEST(Mp4Motor, DadosZeradosPorDentroDaoTrilhaComErros) {
  for (const double fracao : {0.35, 0.70, 1.0}) {
    teste::PastaTemporaria pasta;
    Dados d = teste::video("normal.mp4");  // the index after the media data
    const std::size_t dados = teste::achar_topo(d, "moov").pos;
    const auto inicio =
        std::min(static_cast<std::size_t>(fracao * static_cast<double>(dados)), dados - 512);
    std::fill_n(d.begin() + static_cast<std::ptrdiff_t>(inicio), 512, 0);
    Reparo rep = reparar(std::move(d), pasta);
    EXPECT_EQ(rep.d().veredito, Veredito::ParcialmenteRecuperavel) << fracao;
    const auto e = estados(rep.d());
    EXPECT_NE(std::find(e.begin(), e.end(), EstadoParte::ComErros), e.end())
        << fracao << ": " << rep.d().resumo;
  }
}

TEST(Mp4Motor, MdatQueEngoleOMoov) {
  teste::PastaTemporaria pasta;
  Dados d = teste::video("normal.mp4");
  const auto mdat = teste::achar_topo(d, "mdat");
  const std::uint32_t tudo = static_cast<std::uint32_t>(d.size() - mdat.pos);
  for (int i = 0; i < 4; ++i) d[mdat.pos + i] = static_cast<std::uint8_t>(tudo >> (24 - 8 * i));
  Reparo rep = reparar(std::move(d), pasta);
  EXPECT_EQ(rep.d().veredito, Veredito::Reparavel);
  EXPECT_EQ(rep.d().achados, std::vector<std::string>{nucleo::traduzir("mp4-mdat-corrigido")});
  decodifica_e_dura(rep, 10);
}

TEST(Mp4Motor, LixoEntreCaixasEDoisMoov) {
  teste::PastaTemporaria pasta;
  const Dados original = teste::video("normal.mp4");
  const auto moov = teste::achar_topo(original, "moov");
  const auto ftyp = teste::achar_topo(original, "ftyp");
  // The padding box after ftyp overwritten by stray bytes (the data does not move), and a second
  // copy of the index at the end.
  Dados d = original;
  const auto free = teste::achar_topo(original, "free");
  ASSERT_EQ(free.pos, ftyp.tamanho);
  std::fill_n(d.begin() + static_cast<long>(free.pos), free.tamanho, 0xEE);
  d.insert(d.end(), original.begin() + static_cast<long>(moov.pos),
           original.begin() + static_cast<long>(moov.pos + moov.tamanho));
  Reparo rep = reparar(std::move(d), pasta);
  EXPECT_EQ(rep.d().veredito, Veredito::Reparavel);
  EXPECT_EQ(rep.d().achados, std::vector<std::string>{nucleo::traduzir(
                                 "mp4-lixo-entre", {{"tamanho", formatar_tamanho(free.tamanho)}})});
  EXPECT_EQ(contar_topo(rep.r.saida.contigua(), "moov"), 1);
  decodifica_e_dura(rep, 10);
}

TEST(Mp4Motor, CortadoAntesDoMoovNadaSeSalva) {
  teste::PastaTemporaria pasta;
  Dados d = teste::video("normal.mp4");
  const auto moov = teste::achar_topo(d, "moov");
  const auto mdat = teste::achar_topo(d, "mdat");
  Dados sem = d;
  sem.resize(moov.pos - 100);
  Reparo rep = reparar(std::move(sem), pasta);
  EXPECT_EQ(rep.d().veredito, Veredito::Irrecuperavel);
  EXPECT_TRUE(rep.r.saida.vazia());
  EXPECT_EQ(rep.d().achados, std::vector<std::string>{nucleo::traduzir("mp4-moov-sumiu")});
  ASSERT_EQ(rep.d().partes.size(), 1u);
  EXPECT_EQ(rep.d().partes[0].estado, EstadoParte::NaoConferido);
  EXPECT_EQ(rep.d().partes[0].recuperado, moov.pos - 100 - mdat.pos);
  EXPECT_EQ(rep.d().bytes_esperados, 0u);
  // The index itself cut.
  d.resize(moov.pos + moov.tamanho / 2);
  Reparo cortado = reparar(std::move(d), pasta);
  EXPECT_EQ(cortado.d().achados, std::vector<std::string>{nucleo::traduzir("mp4-moov-cortado")});
  EXPECT_EQ(cortado.d().resumo, nucleo::traduzir("mp4-concl-sem-indice"));
}

TEST(Mp4Motor, SemDadosEIndiceIlegivel) {
  teste::PastaTemporaria pasta;
  Reparo nada = reparar(caixa("ftyp", Dados(16, 0)), pasta);
  EXPECT_EQ(nada.d().resumo, nucleo::traduzir("mp4-sem-mdat"));
  EXPECT_TRUE(nada.d().achados.empty());
  EXPECT_TRUE(nada.d().partes.empty());
  Reparo ilegivel = reparar(
      juntar({caixa("mdat", Dados(10, 1)), caixa("moov", teste::caixa_com_tamanho(99, "mvhd"))}),
      pasta);
  EXPECT_EQ(ilegivel.d().resumo, nucleo::traduzir("mp4-moov-ilegivel"));
  EXPECT_EQ(ilegivel.d().veredito, Veredito::Irrecuperavel);
}

TEST(Mp4Motor, MoovSemTrilhasESemMvhd) {
  teste::PastaTemporaria pasta;
  Reparo rep =
      reparar(juntar({caixa("mdat", Dados(10, 1)), caixa("moov", caixa("udta", {}))}), pasta);
  EXPECT_EQ(rep.d().veredito, Veredito::Saudavel);
  EXPECT_EQ(rep.d().resumo, nucleo::traduzir("mp4-concl-saudavel", {{"tempo", "0:00"}}));
}

TEST(Mp4Motor, TrilhaSemStscNaoConferida) {
  teste::PastaTemporaria pasta;
  Dados d = teste::video("rapido.mp4");
  const auto stsc = std::search(d.begin(), d.end(), std::begin("stsc"), std::end("stsc") - 1);
  ASSERT_NE(stsc, d.end());
  std::copy_n("xxxx", 4, stsc);
  Reparo rep = reparar(std::move(d), pasta);
  ASSERT_EQ(rep.d().partes.size(), 2u);
  EXPECT_EQ(rep.d().partes[0].estado, EstadoParte::NaoConferido);
  EXPECT_EQ(rep.d().partes[0].nome, nucleo::traduzir("mp4-trilha-video"));
  EXPECT_EQ(rep.d().partes[0].observacao, nucleo::traduzir("mp4-obs-tabela-ilegivel"));
}

// A QuickTime film whose sound is uncompressed PCM, silent or not: every sample is sound (all
// zeros is silence, not damage), so the film is sound.
TEST(Mp4Motor, MovComSomPcmESaudavel) {
  teste::PastaTemporaria pasta;
  for (const char* som : {"anullsrc=r=44100:cl=stereo", "sine=frequency=440:sample_rate=44100"}) {
    SCOPED_TRACE(som);
    int status = 0;
    const auto arquivo = pasta / "pcm.mov";
    const std::string saida = teste::rodar(
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i " +
            std::string(som) +
            " -t 2 -c:v libx264 -preset ultrafast -c:a pcm_s16le -fflags +bitexact '" +
            arquivo.string() + "' 2>&1",
        status);
    ASSERT_EQ(status, 0) << saida;
    Reparo rep = reparar(teste::ler_dados(arquivo), pasta, "saida.mov");
    EXPECT_EQ(rep.d().veredito, Veredito::Saudavel) << rep.d().resumo;
    EXPECT_TRUE(rep.d().achados.empty());
    EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::Integro, EstadoParte::Integro}));
    std::string erros;
    EXPECT_TRUE(teste::decodifica_limpo(rep.arquivo, &erros)) << erros;
  }
}

// A QuickTime film with PCM sound whose index took a flipped bit mid-track: a sample size or a
// chunk offset now points past the data. Players skip what they cannot read there and play on;
// the copy keeps the track whole, says those samples are damaged, and plays every frame ffmpeg
// decodes from the damaged file.
struct EntradaForaDosDados {
  const char* caixa;    // the video track's table hit
  std::size_t entrada;  // which entry
  std::uint32_t bit;    // the bit set in it
  EstadoParte estado;   // the video track's part
};

class Mp4EntradaForaDosDados : public ::testing::TestWithParam<EntradaForaDosDados> {};

TEST_P(Mp4EntradaForaDosDados, CopiaTocaOQueODanificadoToca) {
  teste::PastaTemporaria pasta;
  const auto sao = pasta / "pcm.mov";
  int status = 0;
  const std::string saida = teste::rodar(
      "ffmpeg -nostdin -v error -y -f lavfi -i testsrc=size=160x120:rate=25 -f lavfi -i "
      "sine=frequency=440:sample_rate=22050 -t 2 -c:v libx264 -preset ultrafast -g 25 "
      "-c:a pcm_s16le -fflags +bitexact '" +
          sao.string() + "' 2>&1",
      status);
  ASSERT_EQ(status, 0) << saida;
  Dados d = teste::ler_dados(sao);
  // ffmpeg writes the video track first: its tables are the first of each kind in the index.
  const teste::Lugar moov = teste::achar_topo(d, "moov");
  const std::string_view texto(reinterpret_cast<const char*>(d.data()), d.size());
  const std::size_t tabela = texto.find(GetParam().caixa, moov.pos);
  ASSERT_NE(tabela, std::string_view::npos);
  // Past the type: version and flags, (stsz: the constant size,) the count, then the entries.
  const std::size_t inicio = tabela + 4 + (std::string_view(GetParam().caixa) == "stsz" ? 12 : 8);
  const std::size_t pos = inicio + 4 * GetParam().entrada;
  ASSERT_LT(pos + 4, moov.pos + moov.tamanho);
  d[pos] |= static_cast<std::uint8_t>(GetParam().bit >> 24);
  const auto danificado = pasta.gravar("danificado.mov", d);

  Reparo rep = reparar(d, pasta, "saida.mov");
  EXPECT_EQ(rep.d().veredito, Veredito::ParcialmenteRecuperavel) << rep.d().resumo;
  ASSERT_EQ(rep.d().partes.size(), 2u);
  EXPECT_EQ(rep.d().partes[0].estado, GetParam().estado) << rep.d().partes[0].observacao;
  EXPECT_LE(rep.d().partes[0].recuperado, d.size());
  EXPECT_EQ(rep.d().partes[1].estado, EstadoParte::Integro);
  EXPECT_FALSE(rep.d().achados.empty());
  const long do_danificado = teste::quadros_decodificados(danificado);
  EXPECT_GT(do_danificado, 0);
  EXPECT_GE(teste::quadros_decodificados(rep.arquivo), do_danificado);
  // The engine's own check does not count the samples passed over as read.
  const Validacao v = validar_mp4(rep.r.saida);
  EXPECT_TRUE(v.abriu);
  EXPECT_LT(v.arquivos_ok, v.arquivos_total);
}

INSTANTIATE_TEST_SUITE_P(
    Danos, Mp4EntradaForaDosDados,
    ::testing::Values(EntradaForaDosDados{"stsz", 24, 0x10000000, EstadoParte::ComErros},
                      EntradaForaDosDados{"stco", 10, 0x40000000, EstadoParte::ComErros}));

// Where the last fragment's media data lies in a fragmented file.
teste::Lugar ultimo_mdat(const Dados& d) {
  teste::Lugar ultimo;
  std::size_t i = 0;
  while (i + 8 <= d.size()) {
    const std::size_t tamanho =
        (std::size_t{d[i]} << 24) | (d[i + 1] << 16) | (d[i + 2] << 8) | d[i + 3];
    if (std::string_view(reinterpret_cast<const char*>(&d[i + 4]), 4) == "mdat")
      ultimo = {i, tamanho};
    i += tamanho;
  }
  return ultimo;
}

enum class Dano { Nenhum, LixoInserido, LixoNoLugar };

class Mp4MotorFragmentado : public ::testing::TestWithParam<Dano> {};

TEST_P(Mp4MotorFragmentado, CortadoNoUltimoFragmento) {
  teste::PastaTemporaria pasta;
  Dados d = teste::video("frag.mp4");
  const auto mdat = ultimo_mdat(d);
  d.resize(mdat.pos + mdat.tamanho / 2);
  const auto moof = std::search(d.begin(), d.end(), std::begin("moof"), std::end("moof") - 1) - 4;
  if (GetParam() == Dano::LixoInserido) {
    // Three stray bytes before the first fragment: the offsets still describe the file without
    // them, which is what the output becomes.
    d.insert(moof, {7, 7, 7});
  } else if (GetParam() == Dano::LixoNoLugar) {
    // The file type box overwritten: every fragment moves back in the output, and its absolute
    // base offsets must move with it.
    const auto ftyp = teste::achar_topo(d, "ftyp");
    std::fill_n(d.begin(), ftyp.tamanho, 0xEE);
  }
  Reparo rep = reparar(std::move(d), pasta);
  EXPECT_EQ(rep.d().veredito, Veredito::ParcialmenteRecuperavel);
  const auto estragado = pasta.gravar("estragado.mp4", rep.dados);
  const long quadros = teste::quadros_decodificados(rep.arquivo);
  EXPECT_GE(quadros, teste::quadros_decodificados(estragado));
  EXPECT_LT(quadros, 250);
  if (GetParam() == Dano::LixoInserido) {
    // Bytes inserted before the fragments: the cut one is not trimmed yet and stays out whole,
    // which the damaged file does not play either.
    EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::Integro, EstadoParte::Perdido}));
    EXPECT_GE(quadros, 225);
    return;
  }
  // The cut fragment keeps the samples that lie whole in the file (it used to be dropped whole,
  // so the copy played fewer frames than the damaged file).
  EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::Integro, EstadoParte::Parcial}));
  const std::string aparado =
      nucleo::traduzir("mp4-fragmento-aparado", {{"boas", 0}, {"total", 0}});
  EXPECT_TRUE(rep.d().achados.back().starts_with(aparado.substr(0, aparado.find('0'))))
      << rep.d().achados.back();
  EXPECT_EQ(rep.d().achados.size(), GetParam() == Dano::Nenhum ? 1u : 2u);
  decodifica_e_dura(rep, 9.5, 0.5);
  EXPECT_GT(quadros, 225);  // nine whole fragments of 25 frames, and some of the tenth
}

INSTANTIATE_TEST_SUITE_P(Danos, Mp4MotorFragmentado,
                         ::testing::Values(Dano::Nenhum, Dano::LixoInserido, Dano::LixoNoLugar));

TEST(Mp4Motor, MoofDeslocadoMoveBasesAbsolutas) {
  // moof > traf > tfhd with base-data-offset-present (flags 1), and a second tfhd without it.
  const Dados tfhd = caixa("tfhd", juntar({u32s({0x000001, 1}), u32s({0, 1000})}));
  const Dados tfhd_sem = caixa("tfhd", u32s({0x020000, 2}));
  const Dados moof = caixa(
      "moof", juntar({caixa("mfhd", u32s({0, 1})), caixa("traf", tfhd), caixa("traf", tfhd_sem)}));
  const Dados movido = mp4::moof_deslocado(moof, -3);
  Dados esperado = moof;
  esperado[8 + 16 + 8 + 8 + 15] = 0xE5;  // the base's last byte: 1000 - 3 = 997 = 0x3E5
  EXPECT_EQ(movido, esperado);
  EXPECT_EQ(mp4::dados_apontados(moof), 1000u);
}

// Four stco tables, each pushed past 32 bits only once the previous one was widened: the layout
// takes five passes and settles with every table 64-bit.
TEST(Mp4Motor, LayoutAlargaAteAssentar) {
  const std::uint64_t l = 6'000'000'000;
  // moov first (pos 0, 100 bytes), then an mdat from 100 to the end: payload starts at 108, and
  // its new header takes 16 bytes (the payload passes 4 GiB).
  const std::vector<CaixaTopo> caixas = {{0, 8, 100, fourcc("moov")}, {100, 8, l, fourcc("mdat")}};
  const auto trak = [](std::uint32_t offset) {
    return teste::conteiner(
        "trak",
        {teste::conteiner(
            "mdia", {teste::conteiner(
                        "minf", {teste::conteiner(
                                    "stbl", {teste::folha("stco", u32s({0, 1, offset}))})})})});
  };
  Caixa moov = teste::conteiner("moov", {});
  // The new index is larger than the old one: payloads move forward by desvio0 in the first pass.
  for (int i = 0; i < 4; ++i) moov.filhas.push_back(trak(0));
  const std::int64_t tamanho0 = static_cast<std::int64_t>(tamanho_caixa(moov));
  const std::int64_t desvio0 = tamanho0 + 16 - 108;
  for (int i = 0; i < 4; ++i) {
    const std::uint32_t v =
        static_cast<std::uint32_t>(std::int64_t{0xFFFFFFFF} - desvio0 + 1 - 4 * i);
    gravar_be32_em(stbl_da_trilha(moov.filhas[static_cast<std::size_t>(i)])->filhas[0].dados, 8, v);
  }
  const auto layout = mp4::assentar_layout(caixas, l, moov, 0, l);
  EXPECT_EQ(layout.passos, 5);
  for (Caixa* t : tabelas_offsets(moov)) EXPECT_EQ(t->tipo, fourcc("co64"));
  mp4::deslocar_offsets(moov, layout.mapas);
  const Caixa* primeira_tabela = tabelas_offsets(moov)[0];
  EXPECT_EQ(ler_be64(primeira_tabela->dados, 8), std::uint64_t{0xFFFFFFFF} + 1 + 16);
}

}  // namespace
}  // namespace tessel::formatos::midia

namespace tessel::formatos::midia {
namespace {

// Tables whose stored counts claim four billion entries: nothing is sized by them, and the
// rebuilt index stays as small as the file.
TEST(Mp4Motor, ContagensDoArquivoNaoDimensionamNada) {
  teste::PastaTemporaria pasta;
  const auto trak = [](const Dados& stbl) {
    return caixa("trak", caixa("mdia", caixa("minf", caixa("stbl", stbl))));
  };
  const Dados variaveis =
      juntar({caixa("stsz", u32s({0, 0, 0xFFFFFFFF})), caixa("stco", u32s({0, 0xFFFFFFFF})),
              caixa("stsc", u32s({0, 0xFFFFFFFF, 1, 0xFFFFFFFF, 1})),
              caixa("stts", u32s({0, 0xFFFFFFFF}))});
  const Dados fixas = juntar({caixa("stsz", u32s({0, 1, 0xFFFFFFFF})),
                              caixa("stco", juntar({u32s({0, 1000}), Dados(4000, 0)})),
                              caixa("stsc", u32s({0, 1, 1, 0xFFFFFFFF, 1})),
                              caixa("stts", u32s({0, 1, 0xFFFFFFFF, 1}))});
  for (const Dados& stbl : {variaveis, fixas}) {
    Reparo rep = reparar(juntar({caixa("ftyp", Dados(8, 0)),
                                 caixa("moov", juntar({caixa("mvhd", Dados(100, 0)), trak(stbl)})),
                                 caixa("mdat", Dados(3000, 0))}),
                         pasta);
    EXPECT_LT(rep.r.saida.tamanho(), 20'000u);
    ASSERT_EQ(rep.d().partes.size(), 1u);
  }
}

}  // namespace
}  // namespace tessel::formatos::midia

namespace tessel::formatos::midia {
namespace {

// One field of the video track's tables set to 2^32 - 1. A reader that trusts the counts refuses
// the file, so the engine may not call it healthy. A count past what its table holds: the tables
// are written again with the entries they hold, and the copy opens. A chunk said to hold four
// billion samples: where each sample lies cannot be told, and the track is copied unchecked.
struct Contagem {
  const char* nome;
  const char* tabela;
  std::size_t campo;  // offset of the field from the type
  bool refeita;       // the count lied, the entries are sound
};

class Mp4ContagemImpossivel : public ::testing::TestWithParam<Contagem> {};

TEST_P(Mp4ContagemImpossivel, NuncaSaudavel) {
  const Contagem& c = GetParam();
  teste::PastaTemporaria pasta;
  Dados d = teste::video("rapido.mp4");
  const auto tipo = std::search(d.begin(), d.end(), c.tabela, c.tabela + 4);
  ASSERT_NE(tipo, d.end());
  std::fill_n(tipo + static_cast<long>(c.campo), 4, 0xFF);
  Reparo rep = reparar(std::move(d), pasta);
  const std::string video = nucleo::traduzir("mp4-trilha-video");
  const Validacao v = validar_mp4(rep.r.saida);
  if (c.refeita) {
    EXPECT_EQ(rep.d().veredito, Veredito::Reparavel) << rep.d().resumo;
    EXPECT_EQ(rep.d().achados, std::vector<std::string>{
                                   nucleo::traduzir("mp4-tabelas-incoerentes", {{"nome", video}})});
    EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::Integro, EstadoParte::Integro}));
    EXPECT_EQ(rep.d().partes[0].observacao, nucleo::traduzir("obs-quadros", {{"n", 250}}));
    decodifica_e_dura(rep, 10);
    EXPECT_TRUE(v.abriu);
    EXPECT_EQ(v.arquivos_ok, v.arquivos_total);
  } else {
    EXPECT_EQ(rep.d().veredito, Veredito::ParcialmenteRecuperavel);
    EXPECT_EQ(rep.d().resumo, nucleo::traduzir("mp4-concl-parcial-trilha", {{"tempo", "0:10"}}));
    EXPECT_EQ(rep.d().achados, std::vector<std::string>{nucleo::traduzir(
                                   "mp4-tabelas-desencontradas", {{"nome", video}})});
    EXPECT_EQ(estados(rep.d()), (std::vector{EstadoParte::NaoConferido, EstadoParte::Integro}));
    EXPECT_FALSE(v.abriu && v.arquivos_ok == v.arquivos_total);
  }
}

INSTANTIATE_TEST_SUITE_P(Campos, Mp4ContagemImpossivel,
                         ::testing::Values(Contagem{"stsz", "stsz", 12, true},
                                           Contagem{"stts", "stts", 8, true},
                                           Contagem{"stsc", "stsc", 8, true},
                                           Contagem{"stco", "stco", 8, true},
                                           Contagem{"stss", "stss", 8, true},
                                           Contagem{"amostras_por_pedaco", "stsc", 16, false}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The check of a copy does not count a track whose tables disagree as read (the sound track is
// renamed, so that only the tables speak).
TEST(Mp4Validacao, TabelasIncoerentesNaoContamComoLidas) {
  Dados d = teste::video("rapido.mp4");
  const auto soun = std::search(d.begin(), d.end(), std::begin("soun"), std::end("soun") - 1);
  ASSERT_NE(soun, d.end());
  std::copy_n("xxxx", 4, soun);
  EXPECT_EQ(validar_mp4(Saida(d)).arquivos_ok, validar_mp4(Saida(d)).arquivos_total);
  const auto stsz = std::search(d.begin(), d.end(), std::begin("stsz"), std::end("stsz") - 1);
  std::fill_n(stsz + 12, 4, 0xFF);
  // FFmpeg itself refuses such a count now that no sound track stands in the way.
  const Validacao v = validar_mp4(Saida(d));
  EXPECT_FALSE(v.abriu && v.arquivos_ok == v.arquivos_total);
}

}  // namespace
}  // namespace tessel::formatos::midia
