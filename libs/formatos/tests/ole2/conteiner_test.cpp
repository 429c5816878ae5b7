// Reading compound files: sound files from LibreOffice and from our generator agree with
// olefile; each damage gives its message and states.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "apoio_ole2.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;
using namespace teste;

struct Lido {
  std::optional<LeituraOle2> leitura;
  Diagnostico diag;
  Diario diario;
};

Lido ler(const std::vector<std::uint8_t>& bytes) {
  Lido l;
  l.leitura = ler_conteiner(bytes, l.diag, l.diario);
  return l;
}

bool journaled(const Diario& d, const std::string& texto) {
  for (const auto& e : d.entradas)
    if (e.mensagem == texto) return true;
  return false;
}

// A version-4 file with nested storages, CLSIDs, a name with ":" and two names differing only
// by case, streams in the mini stream and in regular sectors.
std::vector<std::uint8_t> gerado_v4() {
  return gerar(4, clsid_de(1),
               {{{"Externo"}, true, "", clsid_de(2)},
                {{"Externo", "Interno"}, true, "", clsid_de(3)},
                {{"Externo", "Interno", "Dados"}, false, conteudo(5000)},
                {{"Externo", "Interno", "dados"}, false, conteudo(100, 'k')},
                {{"Externo", "a:b"}, false, conteudo(4096, 'c')},
                {{"Raiz"}, false, conteudo(10, 'x')},
                {{"Vazio"}, false, ""}});
}

TEST(Ole2Conteiner, ArquivosSaosComoOOlefileLe) {
  nucleo::fixar_idioma("pt-BR");
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> arquivos = {
      {"texto.doc", bytes_de(amostra("texto.doc"))},
      {"planilha.xls", bytes_de(amostra("planilha.xls"))},
      {"tres.xls", bytes_de(amostra("tres.xls"))},
      {"apresentacao.ppt", bytes_de(amostra("apresentacao.ppt"))},
      {"gerado v4", gerado_v4()}};
  for (const auto& [nome, bytes] : arquivos) {
    SCOPED_TRACE(nome);
    const Lido l = ler(bytes);
    ASSERT_TRUE(l.leitura);
    EXPECT_TRUE(l.diag.achados.empty()) << l.diag.achados.front();
    for (const auto& f : l.leitura->fluxos)
      EXPECT_EQ(f.estado, EstadoParte::Integro) << juntar(f.caminho);
    EXPECT_EQ(como_olefile(*l.leitura), ler_com_olefile(bytes));
  }
}

std::vector<std::uint8_t> gerado_v3() {
  return gerar(3, clsid_de(9),
               {{{"A"}, false, conteudo(5000, 'a')},
                {{"B"}, false, conteudo(700, 'b')},
                {{"C"}, false, conteudo(5000, 'c')},
                {{"D"}, false, conteudo(5000, 'd')},
                {{"E"}, false, conteudo(5000, 'e')},
                {{"F"}, false, conteudo(5000, 'f')},
                {{"G"}, false, conteudo(5000, 'g')}});
}

struct Dano {
  std::string nome;
  std::vector<std::uint8_t> original;
  std::function<void(std::vector<std::uint8_t>&)> estragar;
  std::vector<std::string> achados;
  std::string diario;             // an entry the journal must hold, when given
  bool igual_ao_original = true;  // every stream's path and bytes as olefile reads the original
};

TEST(Ole2Conteiner, CadaDanoDaSuaMensagem) {
  nucleo::fixar_idioma("pt-BR");
  const auto doc = bytes_de(amostra("texto.doc"));
  const auto v3 = gerado_v3();
  const std::string livre = traduzir("ole2-obs-setor-livre");
  const std::vector<Dano> danos = {
      {"directory start set to FREESECT",
       doc,
       [](auto& b) { escrever_le32(b, 48, FREESECT); },
       {traduzir("ole2-diretorio-danificado", {{"problema", livre}})},
       traduzir("ole2-diretorio-achado"),
       true},
      {"sector shift 10",
       doc,
       [](auto& b) { b[30] = 10; },
       {traduzir("ole2-setor-invalido", {{"valor", 10}})},
       "",
       true},
      {"first byte damaged",
       doc,
       [](auto& b) { b[0] = 0; },
       {traduzir("ole2-assinatura")},
       "",
       true},
      {"DIFAT loop",
       doc,
       [](auto& b) {
         const auto n = static_cast<std::uint32_t>(b.size() / 512 - 1);
         b.resize(b.size() + 512, 0xFF);
         escrever_le32(b, b.size() - 4, n);  // the DIFAT sector points to itself
         escrever_le32(b, 68, n);
         escrever_le32(b, 72, 5);
         escrever_le32(b, 44, 2);
       },
       {traduzir("ole2-fat-incompleta", {{"lidas", 1}, {"total", 2}})},
       "",
       true},
      {"orphan entry",
       v3,
       [](auto& b) {
         // A leaf of the tree of siblings: detaching it orphans it alone.
         std::size_t folha = 0;
         for (const char* nome : {"A", "B", "C", "D", "E", "F", "G"})
           if (!folha && le32(b, entrada(b, nome) + 68) == FREESECT &&
               le32(b, entrada(b, nome) + 72) == FREESECT)
             folha = entrada(b, nome);
         const auto id = static_cast<std::uint32_t>((folha - entrada(b, "Root Entry")) / 128);
         for (std::size_t p = entrada(b, "Root Entry"); p < entrada(b, "Root Entry") + 8 * 128;
              p += 128)
           for (std::size_t campo : {68u, 72u, 76u})
             if (le32(b, p + campo) == id) escrever_le32(b, p + campo, FREESECT);
       },
       {traduzir("ole2-orfas", {{"n", 1}})},
       "",
       true},
      {"FAT sector zeroed",
       doc,
       [](auto& b) { zerar_setor(b, le32(b, 76)); },
       // A zeroed FAT sector is lost, not a table whose chains all lead to sector 0: every
       // chain through it stops at its first sector.
       {traduzir("ole2-diretorio-danificado", {{"problema", livre}}),
        traduzir("ole2-mini-danificado",
                 {{"problema", traduzir("ole2-obs-continuacao", {{"problema", livre}})}}),
        traduzir("ole2-minifat-danificada", {{"problema", livre}})},
       traduzir("ole2-diretorio-achado"),
       true},
      {"file cut inside its last sector",
       doc,
       // The cut takes the directory's last two entries: the one the tree names is lost.
       [](auto& b) { b.erase(b.end() - 256, b.end()); },
       {traduzir("ole2-cortado", {{"n", 1}}), traduzir("ole2-entradas-perdidas", {{"n", 1}})},
       "",
       false},
  };
  for (const auto& d : danos) {
    SCOPED_TRACE(d.nome);
    auto b = d.original;
    d.estragar(b);
    const Lido l = ler(b);
    ASSERT_TRUE(l.leitura);
    EXPECT_EQ(l.diag.achados, d.achados);
    if (!d.diario.empty()) {
      EXPECT_TRUE(journaled(l.diario, d.diario));
    }
    if (d.igual_ao_original) {
      auto esperado = ler_com_olefile(d.original);
      EXPECT_EQ(como_olefile(*l.leitura)["fluxos"], esperado["fluxos"]);
    }
  }
}

TEST(Ole2Conteiner, SemDiretorioNadaVolta) {
  nucleo::fixar_idioma("pt-BR");
  const auto doc = bytes_de(amostra("texto.doc"));
  {
    const Lido l = ler(std::vector<std::uint8_t>(doc.begin(), doc.begin() + 511));
    EXPECT_FALSE(l.leitura);
    EXPECT_EQ(l.diag.achados, std::vector<std::string>{traduzir("ole2-pequeno")});
  }
  {
    // Cut before its directory, which lies at the end of LibreOffice's files.
    const Lido l = ler(std::vector<std::uint8_t>(doc.begin(), doc.begin() + doc.size() / 2));
    EXPECT_FALSE(l.leitura);
    EXPECT_EQ(l.diag.achados.back(), traduzir("ole2-diretorio-sumiu"));
  }
}

// Every stream of the directory points at the first one's sectors and claims the whole file.
TEST(Ole2Conteiner, LeituraDeTodosOsFluxosTemLimite) {
  nucleo::fixar_idioma("pt-BR");
  auto b = gerado_v3();
  const std::size_t a = entrada(b, "A");
  for (const char* nome : {"C", "D", "E", "F", "G"}) {
    escrever_le32(b, entrada(b, nome) + 116, le32(b, a + 116));
    escrever_le32(b, entrada(b, nome) + 120, static_cast<std::uint32_t>(b.size()));
  }
  const Lido l = ler(b);
  ASSERT_TRUE(l.leitura);
  std::uint64_t total = 0, perdidos = 0;
  for (const auto& f : l.leitura->fluxos) {
    total += f.dados.size();
    if (f.estado == EstadoParte::Perdido && f.obs == traduzir("ole2-obs-leitura-demais"))
      ++perdidos;
  }
  EXPECT_LE(total, MULTIPLO_LEITURA * b.size());
  EXPECT_GE(perdidos, 1u);
}

// A 400 KB file whose header lists its FAT sectors a hundred thousand times over.
TEST(Ole2Conteiner, FatEnormeNaoOcupaAMemoria) {
  std::vector<std::uint8_t> b(400 * 1024, 0);
  const std::uint8_t assinatura[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  std::copy(std::begin(assinatura), std::end(assinatura), b.begin());
  b[30] = 12;  // 4096-byte sectors
  escrever_le32(b, 44, 0xFFFFFFF0);
  escrever_le32(b, 48, 3);
  escrever_le32(b, 68, 1);
  escrever_le32(b, 72, 100000);
  for (int i = 0; i < 109; ++i) escrever_le32(b, 76 + 4 * i, 1);
  const std::size_t setores = b.size() / 4096 - 1;
  for (std::uint32_t s = 1; s < setores; ++s) {
    for (std::size_t k = 0; k + 1 < 1024; ++k) escrever_le32(b, (s + 1) * 4096 + 4 * k, 1);
    escrever_le32(b, (s + 1) * 4096 + 4092, s + 1);  // the DIFAT chain runs through every sector
  }
  const pid_t filho = ::fork();
  if (filho == 0) {
    rusage antes{}, depois{};
    ::getrusage(RUSAGE_SELF, &antes);
    Diagnostico diag;
    Diario diario;
    (void)ler_conteiner(b, diag, diario);
    ::getrusage(RUSAGE_SELF, &depois);
    ::_exit(depois.ru_maxrss - antes.ru_maxrss > 100 * 1024 ? 1 : 0);  // KiB
  }
  int status = 0;
  ::waitpid(filho, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
}  // namespace tessel::formatos::ole2
