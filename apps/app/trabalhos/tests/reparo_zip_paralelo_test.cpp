// The zip repair job with its work spread over threads (the original's hashes beside the
// engine's work, the items on many workers) gives what the job on one thread gives, and a change
// to the original while the first hash runs beside the diagnosis is never mixed into the copy.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "formatos/motores.hpp"
#include "formatos/original.hpp"
#include "formatos/zip/entrada.hpp"
#include "nucleo/hash.hpp"
#include "nucleo/idioma.hpp"
#include "trabalhos/reparar.hpp"
#include "trabalhos/tests/apoio.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;

using teste::ler;

// A package of a few entries whose central directory and last entry are cut away.
fs::path pacote_cortado(const teste::PastaTemporaria& pasta, const std::string& nome) {
  const fs::path caminho = pasta / nome;
  const std::string comando =
      "/usr/bin/python3 -c \"import sys, io, zipfile, random\n"
      "r = random.Random(3)\n"
      "b = io.BytesIO()\n"
      "with zipfile.ZipFile(b, 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "    for i in range(12):\n"
      "        z.writestr('parte%02d.txt' % i, ' '.join(r.choice(['ola', 'mundo', 'zip']) for _ in "
      "range(20000)))\n"
      "d = b.getvalue()\n"
      "open(sys.argv[1], 'wb').write(d[: len(d) * 9 // 10])\n\" '" +
      caminho.string() + "'";
  EXPECT_EQ(std::system(comando.c_str()), 0);
  return caminho;
}

// Waits until a write to the file is sure to change its stamp (the file was just made), so the
// job runs its first hash beside the diagnosis.
void esperar_carimbo(const fs::path& caminho) {
  auto aberto = formatos::abrir_arquivo_regular(caminho);
  ASSERT_TRUE(aberto);
  for (int i = 0; i < 1000; ++i) {
    const auto c = formatos::carimbo_de(aberto->descritor);
    ASSERT_TRUE(c);
    if (formatos::carimbo_mudara(*c)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  FAIL() << "the clock did not move";
}

// The journal without its times, the job's folder named the same in every run.
std::vector<std::tuple<formatos::Nivel, std::string, std::string>> linhas(
    const std::vector<formatos::EntradaDiario>& eventos, const fs::path& pasta) {
  std::vector<std::tuple<formatos::Nivel, std::string, std::string>> v;
  for (const auto& e : eventos) {
    std::string m = e.mensagem;
    teste::substituir(m, pasta.string(), "<pasta>");
    v.emplace_back(e.nivel, e.etapa, m);
  }
  return v;
}

class ReparoZipParalelo : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }
};

TEST_F(ReparoZipParalelo, IgualAoTrabalhoEmUmaSoThread) {
  teste::PastaTemporaria pasta_um, pasta_varios;
  const fs::path um = pacote_cortado(pasta_um, "p.zip");
  const fs::path varios = pasta_varios / "p.zip";
  fs::copy_file(um, varios);
  esperar_carimbo(varios);
  std::vector<formatos::EntradaDiario> ao_vivo_um, ao_vivo_varios;
  const auto a = tarefa_reparar(
      um, [&](const formatos::EntradaDiario& e) { ao_vivo_um.push_back(e); },
      formatos::funcoes_motor, 1);
  const auto b = tarefa_reparar(
      varios, [&](const formatos::EntradaDiario& e) { ao_vivo_varios.push_back(e); },
      formatos::funcoes_motor, 6);
  ASSERT_TRUE(a.has_value()) << a.error();
  ASSERT_TRUE(b.has_value()) << b.error();
  EXPECT_EQ(ler(a->saida), ler(b->saida));
  EXPECT_EQ(para_json(*a)["diagnostico"].dump(), para_json(*b)["diagnostico"].dump());
  EXPECT_TRUE(b->original_intacto);
  // The same journal, and the listener heard it in the same order, the fingerprint first.
  EXPECT_EQ(linhas(a->eventos, pasta_um.caminho()), linhas(b->eventos, pasta_varios.caminho()));
  EXPECT_EQ(ao_vivo_um.size(), a->eventos.size());
  EXPECT_EQ(linhas(ao_vivo_varios, pasta_varios.caminho()),
            linhas(b->eventos, pasta_varios.caminho()));
  EXPECT_EQ(b->eventos.front().etapa, formatos::ETAPA_INICIO);
}

TEST_F(ReparoZipParalelo, MudancaDuranteOPrimeiroHashRefazODiagnostico) {
  teste::PastaTemporaria pasta;
  const fs::path original = pacote_cortado(pasta, "p.zip");
  esperar_carimbo(original);
  std::vector<bool> respostas;
  const auto seletor = [&](formatos::Motor m) -> std::optional<formatos::FuncoesMotor> {
    auto f = formatos::funcoes_motor(m);
    f->reparar_arquivo = [&](const fs::path& o, const fs::path& p, formatos::Diario& d,
                             const formatos::AcompanhamentoPasso& acompanhamento) {
      formatos::AcompanhamentoPasso espiao = acompanhamento;
      espiao.antes_de_gravar = [&]() -> std::expected<bool, formatos::ErroPasso> {
        if (respostas.empty()) {
          // Another program overwrites the first entry's name while the diagnosis ends.
          const int fd = ::open(o.c_str(), O_WRONLY);
          EXPECT_GE(fd, 0);
          EXPECT_EQ(::pwrite(fd, "PARTE", 5, 30), 5);
          ::close(fd);
        }
        auto r = acompanhamento.antes_de_gravar();
        if (r) respostas.push_back(*r);
        return r;
      };
      return formatos::zip::passo_zip(o, p, d, espiao);
    };
    return f;
  };
  const auto r = tarefa_reparar(original, {}, seletor);
  ASSERT_TRUE(r.has_value()) << r.error();
  // The diagnosis was made again after the change, and only its second run is in the journal.
  EXPECT_EQ(respostas, (std::vector<bool>{true, false}));
  std::size_t analises = 0;
  for (const auto& e : r->eventos) analises += e.mensagem.starts_with("Analisando");
  EXPECT_EQ(analises, 1u);
  // The copy and its fingerprint are of the original as it now is.
  EXPECT_TRUE(r->original_intacto);
  EXPECT_NE(ler(r->saida).find("PARTE"), std::string::npos);
  const std::string sha = nucleo::sha256_arquivo(original).value();
  EXPECT_NE(r->eventos.front().mensagem.find(sha.substr(0, 12)), std::string::npos);
}

}  // namespace
}  // namespace tessel::app
