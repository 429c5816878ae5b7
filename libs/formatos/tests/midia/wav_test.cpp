// The WAV engine over files built byte by byte: each kind of damage, what is reported, what is
// written.
#include "formatos/midia/wav.hpp"

#include <sys/mman.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatos/escritor_bytes.hpp"
#include "formatos/nomes.hpp"
#include "formatos/tests/midia/apoio_midia.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::midia {
namespace {

using teste::Sequencia;
using teste::t;

void bloco(Sequencia& b, const char* id, std::uint32_t tamanho) {
  por_bytes(b, bytes_de_texto(id));
  por_le32(b, tamanho);
}

Sequencia corpo_pcm(std::uint16_t canais, std::uint32_t taxa, std::uint16_t bits,
                    std::uint16_t alinhamento, std::uint32_t por_segundo) {
  Sequencia c;
  por_le16(c, 1);
  por_le16(c, canais);
  por_le32(c, taxa);
  por_le32(c, por_segundo);
  por_le16(c, alinhamento);
  por_le16(c, bits);
  return c;
}

// Sound bytes that are not silence.
Sequencia som(std::size_t n) {
  Sequencia s(n);
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<std::uint8_t>(i * 7 + 1);
  return s;
}

// A canonical file: RIFF size N − 8, 16-byte PCM fmt (16-bit stereo at 44.1 kHz), data to the end.
Sequencia canonico(const Sequencia& amostras,
                   Sequencia corpo = corpo_pcm(2, 44100, 16, 4, 176400)) {
  Sequencia b;
  bloco(b, "RIFF", static_cast<std::uint32_t>(4 + 8 + corpo.size() + 8 + amostras.size()));
  por_bytes(b, bytes_de_texto("WAVE"));
  bloco(b, "fmt ", static_cast<std::uint32_t>(corpo.size()));
  por_bytes(b, corpo);
  bloco(b, "data", static_cast<std::uint32_t>(amostras.size()));
  por_bytes(b, amostras);
  return b;
}

void por_riff(Sequencia& b) {  // RIFF size made right after an edit
  gravar_le32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
}

teste::Rodada rodar(const Sequencia& bytes) { return teste::rodar(motor_wav, bytes); }
std::string tam(std::uint64_t n) { return formatar_tamanho(n); }

TEST(Wav, ArquivoVazioOuZeradoNoComecoNaoTemSom) {
  Sequencia zerado(2 * 1024 * 1024, 0);
  zerado.back() = 1;  // whatever follows the first MiB
  for (const Sequencia& b : {Sequencia{}, zerado}) {
    const auto x = rodar(b);
    EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Irrecuperavel);
    EXPECT_EQ(x.r.diagnostico.resumo, t("wav-zerado"));
    EXPECT_TRUE(x.r.diagnostico.partes.empty());
    EXPECT_TRUE(x.r.saida.vazia());
  }
}

TEST(Wav, CanonicoSaiIgualEComCorrecoesSoDoQueEstaErrado) {
  const Sequencia original = canonico(som(40000));
  auto x = rodar(original);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_TRUE(x.r.diagnostico.achados.empty());
  EXPECT_EQ(x.saida, original);
  ASSERT_EQ(x.r.diagnostico.partes.size(), 1u);
  const Parte& p = x.r.diagnostico.partes[0];
  EXPECT_EQ(p.nome, t("parte-som", {{"fim", "0:00"}}));  // 40,000 bytes: 0.23 s
  EXPECT_EQ(p.estado, EstadoParte::Integro);
  EXPECT_EQ(p.recuperado, 40000u);
  EXPECT_FALSE(p.tamanho_esperado.has_value());
  EXPECT_EQ(x.r.diagnostico.resumo, t("wav-concl-saudavel", {{"tempo", "0:00"}}));

  // A wrong byte rate disagrees with the sample rate: one of them is damaged, so the file is
  // not sound; the usual rate is kept and the byte rate comes out right.
  x = rodar(canonico(som(40000), corpo_pcm(2, 44100, 16, 4, 12345)));
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Reparavel);
  EXPECT_EQ(x.r.diagnostico.achados,
            std::vector<std::string>{t("wav-taxa-corrigida", {{"taxa", 44100}})});
  EXPECT_EQ(x.saida, original);

  // Fewer than 8 bytes after the last chunk end the walk quietly.
  Sequencia cauda = original;
  cauda.insert(cauda.end(), {1, 2, 3, 4, 5});
  por_riff(cauda);
  x = rodar(cauda);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  EXPECT_EQ(x.saida.size(), original.size());
}

struct Caso {
  const char* nome;
  Sequencia bytes;
  std::vector<std::string> achados;
  Veredito veredito;
  std::uint64_t som;  // W
  EstadoParte estado = EstadoParte::Integro;
};

std::vector<Caso> casos() {
  std::vector<Caso> c;
  const Sequencia base = canonico(som(10000));
  {
    Sequencia b = canonico(som(10000), corpo_pcm(2, 44100, 16, 3, 3 * 44100));
    c.push_back({"alinhamento 3 num estéreo de 16 bits",
                 b,
                 {t("wav-amostra-corrigida")},
                 Veredito::Reparavel,
                 10000});
  }
  {
    Sequencia b = base;
    gravar_le32(b, 4, 0);
    c.push_back({"tamanho RIFF zerado", b, {t("wav-tamanho-zerado")}, Veredito::Reparavel, 10000});
    gravar_le32(b, 4, static_cast<std::uint32_t>(b.size() - 9));
    c.push_back(
        {"tamanho RIFF um byte curto",
         b,
         {t("wav-tamanho-diferente", {{"declarado", tam(b.size() - 1)}, {"real", tam(b.size())}})},
         Veredito::Reparavel,
         10000});
  }
  {
    Sequencia b = base;
    gravar_le32(b, 40, 0xFFFFFFFF);
    c.push_back(
        {"tamanho do som nunca escrito", b, {t("wav-data-zerado")}, Veredito::Reparavel, 10000});
  }
  {
    Sequencia b = canonico(som(60001));
    gravar_le32(b, 40, 100000);
    por_riff(b);
    c.push_back({"cortado",
                 b,
                 {t("wav-cortado", {{"prometido", tam(100000)}, {"real", tam(60000)}})},
                 Veredito::ParcialmenteRecuperavel,
                 60000,
                 EstadoParte::Parcial});
  }
  {
    Sequencia b = canonico(som(1002));
    c.push_back({"um quadro incompleto no fim",
                 b,
                 {t("wav-cortado", {{"prometido", tam(1002)}, {"real", tam(1000)}})},
                 Veredito::Reparavel,
                 1000});
  }
  {
    Sequencia b = base;
    b[37] = 'x';  // "data" → "dxta"
    c.push_back({"marcador do som trocado", b, {t("wav-sem-data")}, Veredito::Reparavel, 10000});
  }
  {
    Sequencia b = base;
    b.insert(b.end(), 16, 0);
    por_riff(b);
    c.push_back({"zeros depois do som", b, {}, Veredito::Reparavel, 10000});
  }
  {
    Sequencia b = base;
    b.insert(b.begin() + 36, 200, 0);
    por_riff(b);
    c.push_back({"zeros entre blocos",
                 b,
                 {t("wav-lixo-entre-blocos", {{"tamanho", tam(200)}})},
                 Veredito::Reparavel,
                 10000});
  }
  {
    const Sequencia cru = som(40000);
    c.push_back({"amostras sem cabeçalho",
                 cru,
                 {t("wav-riff"), t("wav-sem-formato"), t("wav-sem-data")},
                 Veredito::ParcialmenteRecuperavel,
                 40000,
                 EstadoParte::Parcial});
  }
  {
    // 65,535 channels of 16 bits: a frame of 131,070 bytes, more than the 16-bit field says.
    Sequencia b = canonico(som(10000), corpo_pcm(65535, 44100, 16, 2, 0));
    c.push_back({"quadro largo demais para o campo",
                 b,
                 {t("wav-formato-estragado")},
                 Veredito::ParcialmenteRecuperavel,
                 10000,
                 EstadoParte::Parcial});
  }
  {
    Sequencia b = canonico(som(10000), corpo_pcm(0, 44100, 16, 4, 0));
    c.push_back({"formato sem canais",
                 b,
                 {t("wav-formato-estragado")},
                 Veredito::ParcialmenteRecuperavel,
                 10000,
                 EstadoParte::Parcial});
  }
  {
    // Only a body whose bytes are all zero is called zeroed.
    Sequencia b = canonico(som(10000), Sequencia(16, 0));
    c.push_back({"formato zerado",
                 b,
                 {t("wav-formato-zerado")},
                 Veredito::ParcialmenteRecuperavel,
                 10000,
                 EstadoParte::Parcial});
  }
  return c;
}

TEST(Wav, CadaEstragoTemSuaLinhaSeuVereditoESeuSom) {
  for (const Caso& caso : casos()) {
    SCOPED_TRACE(caso.nome);
    const auto x = rodar(caso.bytes);
    const Diagnostico& d = x.r.diagnostico;
    EXPECT_EQ(d.achados, caso.achados);
    EXPECT_EQ(d.veredito, caso.veredito);
    ASSERT_EQ(d.partes.size(), 1u);
    EXPECT_EQ(d.partes[0].recuperado, caso.som);
    EXPECT_EQ(d.partes[0].estado, caso.estado);
    EXPECT_EQ(d.bytes_recuperados, caso.som);
    // The output is always a canonical header and the whole frames.
    ASSERT_GE(x.saida.size(), 44u + caso.som);
    EXPECT_EQ(*ler_le32(x.saida, 4), x.saida.size() - 8);
    EXPECT_EQ(*ler_le32(x.saida, x.saida.size() - caso.som - 4), caso.som);
    EXPECT_EQ(*ler_le16(x.saida, 32), 4);           // block align
    EXPECT_EQ(*ler_le32(x.saida, 28), 4u * 44100);  // byte rate
  }
}

TEST(Wav, CorteComObservacaoDoQueFalta) {
  Sequencia b = canonico(som(60001));
  gravar_le32(b, 40, 100000);
  const auto x = rodar(b);
  const Parte& p = x.r.diagnostico.partes.at(0);
  EXPECT_EQ(p.tamanho_esperado, 100000u);
  EXPECT_EQ(p.observacao, t("wav-obs-faltam", {{"tempo", "0:00"}}));
  EXPECT_EQ(x.r.diagnostico.bytes_esperados, 100000u);
  EXPECT_EQ(x.r.diagnostico.resumo, t("audio-concl-parcial", {{"tempo", "0:00"}}));

  // Presumed format and missing sound: the missing time shows; what share of the sound comes
  // out right is not known (the format is a guess), so no share is given.
  Sequencia sem_fmt = b;
  sem_fmt[12] = 'x';
  const auto y = rodar(sem_fmt);
  EXPECT_EQ(y.r.diagnostico.partes.at(0).estado, EstadoParte::Parcial);
  EXPECT_FALSE(y.r.diagnostico.partes.at(0).tamanho_esperado.has_value());
  EXPECT_EQ(y.r.diagnostico.partes.at(0).observacao, t("wav-obs-faltam", {{"tempo", "0:00"}}));
  EXPECT_FALSE(percentual_recuperado(y.r.diagnostico).has_value());
}

TEST(Wav, ListDepoisDoSomVaiAntesDeleEJunkFicaDeFora) {
  Sequencia b = canonico(som(1000));
  bloco(b, "LIST", 5);
  b.insert(b.end(), {'I', 'N', 'F', 'O', '!'});
  b.push_back(0);
  Sequencia junk;
  bloco(junk, "JUNK", 4);
  junk.insert(junk.end(), 4, 0);
  b.insert(b.begin() + 12, junk.begin(), junk.end());
  por_riff(b);
  const auto x = rodar(b);
  EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Saudavel);
  Sequencia esperado = canonico(som(1000));
  Sequencia list;
  bloco(list, "LIST", 5);
  list.insert(list.end(), {'I', 'N', 'F', 'O', '!', 0});
  esperado.insert(esperado.begin() + 36, list.begin(), list.end());
  por_riff(esperado);
  EXPECT_EQ(x.saida, esperado);
}

// A header with no sound after it, whole or cut anywhere inside (down to "RIFF" alone): its
// bytes are never taken for sound.
TEST(Wav, SoCabecalhoNaoTemSom) {
  const Sequencia cabecalho = canonico({});
  for (const std::size_t n :
       {std::size_t{4}, std::size_t{8}, std::size_t{12}, std::size_t{30}, cabecalho.size()}) {
    SCOPED_TRACE(n);
    const auto x = rodar(Sequencia(cabecalho.begin(), cabecalho.begin() + static_cast<long>(n)));
    EXPECT_EQ(x.r.diagnostico.veredito, Veredito::Irrecuperavel);
    EXPECT_EQ(x.r.diagnostico.resumo, t("wav-sem-som"));
    EXPECT_TRUE(x.r.saida.vazia());
  }
}

TEST(Wav, FormatoNoDiario) {
  Diario diario;
  motor_wav(canonico(som(400)), diario);
  ASSERT_GE(diario.entradas.size(), 2u);
  EXPECT_EQ(diario.entradas[0].mensagem, t("wav-examinando", {{"tamanho", tam(444)}}));
  EXPECT_EQ(diario.entradas[1].mensagem, "Formato: 44.100 Hz, 16 bits, 2 canais, PCM.");
}

// A sound past 4 GiB is written as RF64: the 32-bit fields say "see ds64", which holds the true
// sizes. The sound is a range of a mapping that costs no memory (never touched).
TEST(Wav, SomAlemDe4GiBSaiComoRf64) {
  const std::uint64_t w = (std::uint64_t{1} << 32) + 4;
  void* m = ::mmap(nullptr, w, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  ASSERT_NE(m, MAP_FAILED);
  const std::span<const std::uint8_t> enorme(static_cast<const std::uint8_t*>(m), w);
  const Sequencia corpo = formato_cd_padrao().corpo;
  const Saida s = montar_wav(corpo, {}, enorme, 4);
  Sequencia cabecalho;
  s.percorrer([&](std::span<const std::uint8_t> peca) {
    cabecalho.assign(peca.begin(), peca.end());
    return false;  // the first piece: everything before the data chunk's header
  });
  EXPECT_EQ(s.tamanho(), 12 + 36 + 24 + 8 + w);
  EXPECT_TRUE(comeca_com(cabecalho, 0, bytes_de_texto("RF64")));
  EXPECT_EQ(*ler_le32(cabecalho, 4), 0xFFFFFFFFu);
  EXPECT_TRUE(comeca_com(cabecalho, 12, bytes_de_texto("ds64")));
  EXPECT_EQ(*ler_le64(cabecalho, 20), s.tamanho() - 8);
  EXPECT_EQ(*ler_le64(cabecalho, 28), w);
  EXPECT_EQ(*ler_le64(cabecalho, 36), w / 4);
  EXPECT_TRUE(comeca_com(cabecalho, 48, bytes_de_texto("fmt ")));

  // ffprobe reads the header and the true length from ds64.
  teste::PastaTemporaria pasta;
  Sequencia comeco;
  s.percorrer([&](std::span<const std::uint8_t> peca) {
    comeco.insert(comeco.end(), peca.begin(),
                  peca.begin() + std::min<std::size_t>(peca.size(), 65536));
    return comeco.size() < 65536;
  });
  const auto arquivo = pasta.gravar("rf64.wav", comeco);
  EXPECT_EQ(teste::sonda(arquivo, "sample_rate"), "44100");
  EXPECT_EQ(teste::sonda(arquivo, "duration"), "24347.887188");  // (2^32 + 4) / 176,400 s
  ::munmap(m, w);
}

}  // namespace
}  // namespace tessel::formatos::midia
