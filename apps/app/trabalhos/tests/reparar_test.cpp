#include "trabalhos/reparar.hpp"
#include "formatos/tests/apoio_validacao.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "formatos/nomes.hpp"
#include "formatos/relatorio/json.hpp"
#include "nucleo/hash.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"
#include "trabalhos/tests/apoio.hpp"
#include "trabalhos/tests/motor_falso.hpp"

namespace tessel::app {
namespace {

namespace fs = std::filesystem;
using formatos::EntradaDiario;
using formatos::Nivel;
using teste::PastaTemporaria;

constexpr std::string_view TEXTO = "linha um\nlinha dois\n";

class Reparar : public ::testing::Test {
 protected:
  void SetUp() override { nucleo::fixar_idioma("pt-BR"); }

  // Runs the job with the stand-in engine, collecting the entries sent live.
  std::expected<ResultadoReparo, std::string> reparar(const fs::path& caminho,
                                                      teste::ComportamentoFalso c = {}) {
    ao_vivo.clear();
    return tarefa_reparar(
        caminho, [this](const EntradaDiario& e) { ao_vivo.push_back(e); },
        teste::seletor_falso(std::move(c)));
  }

  std::vector<EntradaDiario> ao_vivo;
};

std::string json_de(const std::vector<EntradaDiario>& entradas) {
  std::string s;
  for (const auto& e : entradas) s += formatos::serializar(formatos::para_json(e)) + "\n";
  return s;
}

TEST_F(Reparar, PontaAPontaComMotorFalso) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  const std::string sha = *nucleo::sha256_arquivo(doc);

  const auto r = reparar(doc);
  ASSERT_TRUE(r.has_value()) << r.error();
  const fs::path reparados = pasta / "Reparados";
  EXPECT_EQ(r->pasta, reparados.string());
  EXPECT_EQ(r->saida, (reparados / "doc (reparado).txt").string());
  EXPECT_EQ(r->relatorio, (reparados / "doc (reparado).txt - relatório.txt").string());
  EXPECT_TRUE(r->original_intacto);
  EXPECT_EQ(r->percentual, 50.0);
  EXPECT_TRUE(r->validacao.abriu);
  EXPECT_EQ(teste::ler(r->saida), std::string(TEXTO) + "!");

  // The report, time stamps masked, against the golden text.
  std::string esperado =
      teste::ler(fs::path(TESSEL_FONTE) / "apps/app/trabalhos/tests/dados/relatorio_reparo.txt");
  teste::substituir(esperado, "{PASTA}", pasta.caminho().string());
  teste::substituir(esperado, "{SHA12}", sha.substr(0, 12));
  teste::substituir(esperado, "{SHA}", sha);
  EXPECT_EQ(teste::mascarar_horas(teste::ler(r->relatorio)), esperado);

  // The journal file holds every entry of the answer as one JSON line each.
  EXPECT_EQ(teste::ler(reparados / "doc (reparado).txt - relatório.jsonl"), json_de(r->eventos));
  ASSERT_EQ(r->eventos.size(), 6u);
  EXPECT_EQ(r->eventos.front().etapa, formatos::ETAPA_INICIO);
  EXPECT_EQ(r->eventos.back().nivel, Nivel::ok);

  // What was sent live is exactly what the answer carries, in the same order.
  EXPECT_EQ(json_de(ao_vivo), json_de(r->eventos));

  // Nothing temporary is left, and the original is untouched.
  EXPECT_EQ(teste::nomes_em(reparados),
            (std::vector<std::string>{"doc (reparado).txt", "doc (reparado).txt - relatório.jsonl",
                                      "doc (reparado).txt - relatório.txt"}));
  EXPECT_EQ(*nucleo::sha256_arquivo(doc), sha);
  EXPECT_EQ(teste::ler(doc), TEXTO);
}

TEST_F(Reparar, SegundoReparoGanhaNumero) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  ASSERT_TRUE(reparar(doc).has_value());
  const auto r = reparar(doc);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->saida, (pasta / "Reparados" / "doc (reparado) (2).txt").string());
  EXPECT_EQ(r->relatorio,
            (pasta / "Reparados" / "doc (reparado) (2).txt - relatório.txt").string());
  EXPECT_TRUE(fs::exists(pasta / "Reparados" / "doc (reparado) (2).txt - relatório.jsonl"));
}

// A name near the file system's limit: the copy and the report are shortened to fit, on a
// character boundary, with their marker and extension, and the journal says so.
TEST_F(Reparar, NomeLongoDemaisEhEncurtadoEAnotado) {
  PastaTemporaria pasta;
  // 250 bytes of stem, in two-byte characters: "ç" 125 times.
  std::string stem;
  for (int i = 0; i < 125; ++i) stem += "ç";
  const auto doc = pasta.gravar(stem + ".txt", TEXTO);
  for (int vez = 1; vez <= 2; ++vez) {
    const auto r = reparar(doc);
    ASSERT_TRUE(r.has_value()) << r.error();
    const fs::path saida = r->saida;
    const fs::path relatorio = r->relatorio;
    const std::string numero = vez == 1 ? "" : " (2)";
    EXPECT_TRUE(saida.filename().native().ends_with(" (reparado)" + numero + ".txt")) << saida;
    EXPECT_TRUE(
        relatorio.filename().native().ends_with(" (reparado)" + numero + ".txt - relatório.txt"))
        << relatorio;
    const fs::path diario = fs::path(relatorio).replace_extension("jsonl");
    for (const fs::path& p : {saida, relatorio, diario}) {
      const std::string nome = p.filename().native();
      EXPECT_LE(nome.size(), formatos::LIMITE_NOME) << nome;
      EXPECT_TRUE(nome.starts_with("çç")) << nome;
      EXPECT_TRUE(nucleo::texto_utf8(nome) == nome) << "cut inside a character: " << nome;
      EXPECT_TRUE(fs::exists(p)) << p;
    }
    // The diary file's name takes the whole room.
    EXPECT_GE(diario.filename().native().size(), formatos::LIMITE_NOME - 1);
    EXPECT_EQ(teste::ler(saida), std::string(TEXTO) + "!");

    std::vector<std::string> avisos;
    for (const auto& e : r->eventos) {
      if (e.mensagem.find("foi encurtado") != std::string::npos) avisos.push_back(e.mensagem);
    }
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_TRUE(avisos[0].ends_with(saida.filename().native())) << avisos[0];
    EXPECT_TRUE(avisos[1].ends_with(relatorio.filename().native())) << avisos[1];
    // Both are in the report's files, and went to the page live.
    EXPECT_NE(teste::ler(relatorio).find(avisos[1]), std::string::npos);
    EXPECT_EQ(json_de(ao_vivo), json_de(r->eventos));
  }
}

TEST_F(Reparar, OutroReparoQueTomaONomeNaoDesfazOTrabalho) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  const fs::path reparados = pasta / "Reparados";
  teste::ComportamentoFalso c;
  // The second repair of the same file finishes while this one's engine still works.
  c.durante = [&] {
    fs::create_directories(reparados);
    std::ofstream(reparados / "doc (reparado).txt") << "do outro reparo";
  };
  const auto r = reparar(doc, c);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(r->saida, (reparados / "doc (reparado) (2).txt").string());
  EXPECT_EQ(r->relatorio, (reparados / "doc (reparado) (2).txt - relatório.txt").string());
  EXPECT_EQ(teste::ler(r->saida), std::string(TEXTO) + "!");
  EXPECT_EQ(teste::ler(reparados / "doc (reparado).txt"), "do outro reparo");
  // The journal names the copy as it was written.
  EXPECT_NE(json_de(r->eventos).find("doc (reparado) (2).txt"), std::string::npos);
}

// The refusal passes on the engine's reason: its conclusion, or its first problem line when the
// conclusion is a green one.
TEST_F(Reparar, MotorQueNadaSalvaDizPorqueENaoDeixaRelatorio) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  const struct {
    formatos::Veredito veredito;
    bool salva;
    std::string erro;
  } casos[] = {
      {formatos::Veredito::Reparavel, false,
       "Não foi possível reparar: nenhum conteúdo aproveitável. linha ruim"},
      {formatos::Veredito::Irrecuperavel, true,
       "Não foi possível reparar: nenhum conteúdo aproveitável. Tudo certo"},
  };
  for (const auto& caso : casos) {
    teste::ComportamentoFalso c;
    c.veredito = caso.veredito;
    c.salva = caso.salva;
    const auto r = reparar(doc, c);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error(), caso.erro);
    // The engine's entries were sent; no folder is left behind for a copy that was never made.
    EXPECT_FALSE(ao_vivo.empty());
    EXPECT_FALSE(fs::exists(pasta / "Reparados"));
  }
}

// Whatever the engine concluded, a copy whose check did not open it, gave an error, read fewer
// parts than it counted or read nothing is neither Saudavel nor Reparavel nor 100 %: the answer,
// the report and the journal file say the same, the copy is still written (a rescue under its own
// name too), and a check that confirmed the copy keeps the engine's verdict.
TEST_F(Reparar, VereditoConcordaComAConferenciaNaRespostaNoRelatorioENoDiario) {
  using formatos::Validacao;
  using formatos::Veredito;
  using formatos::teste::Leitura;
  const struct {
    const char* caso;
    Leitura leitura;
    std::string achado;  // empty: the check confirmed the copy
    std::string situacao;
  } conferencias[] = {
      {"nao abriu",
       {false, 0, 0, "invalid password"},
       nucleo::traduzir("val-achado-nao-abre", {{"motivo", "invalid password"}}),
       "; a cópia não abre no leitor independente"},
      {"abriu com erro",
       {true, 4, 4, "page tree loops"},
       nucleo::traduzir("val-achado-erro", {{"motivo", "page tree loops"}}),
       "; o leitor independente acusa um erro na cópia"},
      {"4 de 5 partes",
       {true, 5, 4, nullptr},
       nucleo::traduzir("val-achado-partes", {{"ok", 4}, {"total", 5}}),
       "; o leitor independente leu sem erro só 4 de 5 partes da cópia"},
      {"0 de 0 partes",
       {true, 0, 0, nullptr},
       nucleo::traduzir("val-achado-nada-lido"),
       "; o leitor independente não leu nenhuma parte da cópia"},
      {"tudo lido", {true, 1, 1, nullptr}, "", ""},
  };
  for (const auto& conferencia : conferencias) {
    for (const Veredito veredito : {Veredito::Saudavel, Veredito::Reparavel}) {
      for (const std::string resgate : {"", "doc (resgatado).txt"}) {
        SCOPED_TRACE(std::string(conferencia.caso) + " / " +
                     std::string(formatos::nome_veredito(veredito)) + " / " + resgate);
        PastaTemporaria pasta;
        const auto doc = pasta.gravar("doc.txt", TEXTO);
        teste::ComportamentoFalso c;
        c.veredito = veredito;
        c.validacao = conferencia.leitura.validacao();
        c.inteiro = true;
        c.resgate = resgate;
        const auto r = reparar(doc, c);
        ASSERT_TRUE(r.has_value()) << r.error();
        EXPECT_EQ(teste::ler(r->saida), std::string(TEXTO) + "!");
        EXPECT_EQ(fs::path(r->saida).filename(), resgate.empty() ? "doc (reparado).txt" : resgate);

        const bool confirmada = conferencia.achado.empty();
        const Veredito esperado = confirmada ? veredito : Veredito::ParcialmenteRecuperavel;
        const auto j = para_json(*r);
        EXPECT_EQ(j["diagnostico"]["veredito"], formatos::nome_veredito(esperado));
        if (confirmada) {
          EXPECT_EQ(r->percentual, 100.0);
          EXPECT_EQ(r->diagnostico.resumo, "Tudo certo");
        } else {
          ASSERT_TRUE(r->percentual.has_value());
          EXPECT_EQ(*r->percentual, 99.0);
          EXPECT_EQ(r->diagnostico.achados.back(), conferencia.achado);
          EXPECT_EQ(r->diagnostico.resumo, nucleo::traduzir("val-concl-nao-confirmado"));
        }

        // The report: its "Situação" line, the problem line, the share.
        const std::string relatorio = teste::ler(r->relatorio);
        const std::string situacao = "Situação:   " + formatos::rotulo_veredito(esperado) +
                                     " (sinal " + formatos::sinal_veredito(esperado) + ")" +
                                     conferencia.situacao + "\n";
        EXPECT_NE(relatorio.find("\n" + situacao), std::string::npos) << relatorio;
        EXPECT_NE(relatorio.find(confirmada ? "Recuperado: 100% do conteúdo\n"
                                            : "Recuperado: cerca de 99% do conteúdo\n"),
                  std::string::npos)
            << relatorio;
        if (!confirmada) {
          EXPECT_NE(relatorio.find("\n- " + conferencia.achado + "\n"), std::string::npos)
              << relatorio;
        }

        // The journal file: the answer's entries, the last conclusion the verdict's.
        const std::string diario = teste::ler(fs::path(r->relatorio).replace_extension("jsonl"));
        EXPECT_EQ(diario, json_de(r->eventos));
        std::string ultima_conclusao;
        for (const auto& e : r->eventos) {
          if (e.etapa == formatos::ETAPA_DIAGNOSTICO) ultima_conclusao = e.mensagem;
        }
        EXPECT_EQ(ultima_conclusao, r->diagnostico.resumo);
        EXPECT_EQ(json_de(ao_vivo), json_de(r->eventos));
      }
    }
  }
}

// An empty file holds nothing to save: no engine runs, and the answer says the file is empty.
TEST_F(Reparar, ArquivoVazioNaoChegaAoMotor) {
  PastaTemporaria pasta;
  const auto vazio = pasta.gravar("vazio.txt", std::string_view(""));
  bool rodou = false;
  teste::ComportamentoFalso c;
  c.durante = [&] { rodou = true; };
  const auto r = reparar(vazio, c);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), nucleo::traduzir("ident-vazio"));
  EXPECT_FALSE(rodou);
  EXPECT_TRUE(ao_vivo.empty());
  EXPECT_FALSE(fs::exists(pasta / "Reparados"));
}

TEST_F(Reparar, RelatorioQueNaoPodeSerGravadoNaoFalhaOReparoENaoDeixaNada) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  // The disk fills up after the copy: every file may take 256 bytes at most from here on, which
  // the copy fits in and the report does not.
  struct rlimit antes {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto anterior = ::signal(SIGXFSZ, SIG_IGN);
  teste::ComportamentoFalso c;
  c.durante = [&] {
    struct rlimit cheio = antes;
    cheio.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &cheio), 0);
  };
  const auto r = reparar(doc, c);
  ::setrlimit(RLIMIT_FSIZE, &antes);
  ::signal(SIGXFSZ, anterior);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(teste::ler(r->saida), std::string(TEXTO) + "!");
  // No report is named, and the answer's last entry says it could not be written.
  EXPECT_EQ(r->relatorio, "");
  const auto& ultima = r->eventos.back();
  EXPECT_EQ(ultima.nivel, Nivel::aviso);
  EXPECT_EQ(ultima.etapa, formatos::ETAPA_FIM);
  // It names the report and the system's reason.
  EXPECT_EQ(ultima.mensagem,
            "Não consegui gravar o relatório: " +
                (pasta / "Reparados" / "doc (reparado).txt - relatório.txt").string() +
                " (o sistema recusou a operação (erro 27))");
  EXPECT_EQ(json_de(ao_vivo), json_de(r->eventos));
  // Nothing made for the report is left: no empty or cut report, journal or temporary file.
  EXPECT_EQ(teste::nomes_em(pasta / "Reparados"), std::vector<std::string>{"doc (reparado).txt"});
}

TEST_F(Reparar, ErroDoSistemaViraFraseQueNomeiaOQueFalhouEOnde) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  // A link named "Reparados" (and "Repaired") that leads nowhere: the folder cannot be made.
  fs::create_symlink(pasta / "sumiu", pasta / "Reparados");
  fs::create_symlink(pasta / "sumiu", pasta / "Repaired");
  auto r = reparar(doc);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(),
            "Não foi possível reparar: a pasta " + (pasta / "Reparados").string() +
                " não pôde ser criada (já existe ali algo com esse nome que não é uma pasta)");
  nucleo::fixar_idioma("en");
  r = reparar(doc);
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(),
            "Could not repair: the folder " + (pasta / "Repaired").string() +
                " could not be created (something that is not a folder already has that name)");
}

TEST_F(Reparar, OriginalApagadoDuranteUmReparoQueFalhaFicaNoFimDoDiario) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  teste::ComportamentoFalso c;
  c.salva = false;
  c.durante = [doc] { fs::remove(doc); };
  const auto r = reparar(doc, c);
  ASSERT_FALSE(r.has_value());
  // The page learns it live: the last entry says the original is gone, at the journal's end.
  ASSERT_FALSE(ao_vivo.empty());
  const auto& ultima = ao_vivo.back();
  EXPECT_EQ(ultima.nivel, Nivel::erro);
  EXPECT_EQ(ultima.etapa, formatos::ETAPA_FIM);
  EXPECT_EQ(ultima.mensagem,
            nucleo::traduzir("original-sumiu", {{"caminho", nucleo::texto_caminho(doc)}}));
}

TEST_F(Reparar, OriginalMudadoDuranteOTrabalho) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  const std::string antes = *nucleo::sha256_arquivo(doc);
  teste::ComportamentoFalso c;
  c.durante = [doc] {
    // Same length, another first byte: another program rewrote the file.
    const int fd = ::open(doc.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, "L", 1, 0), 1);
    ::close(fd);
  };
  const auto r = reparar(doc, c);
  // The copy may mix the old bytes and the new: the repair fails as for a cut original, and what
  // it wrote is gone.
  ASSERT_FALSE(r.has_value());
  const std::string depois = *nucleo::sha256_arquivo(doc);
  ASSERT_NE(antes, depois);
  EXPECT_EQ(r.error(),
            nucleo::traduzir("nao-foi-possivel-reparar",
                             {{"erro", nucleo::traduzir("erro-original-mudou",
                                                        {{"antes", antes}, {"depois", depois}})}}));
  EXPECT_TRUE(teste::nomes_em(pasta / "Reparados").empty());
}

TEST_F(Reparar, EntradasRuinsTerminamNumaFraseSemPastaNemEvento) {
  PastaTemporaria pasta;
  fs::create_directory(pasta / "uma pasta");
  const auto rar = pasta.gravar("x.rar", std::string_view("Rar!\x1a\x07\x00 resto", 14));
  ASSERT_EQ(::mkfifo((pasta / "fila.txt").c_str(), 0600), 0);
  struct Caso {
    fs::path caminho;
    std::string erro;
  };
  const Caso casos[] = {
      {pasta / "nao-existe.txt",
       nucleo::traduzir("erro-nao-encontrado", {{"caminho", (pasta / "nao-existe.txt").string()}})},
      {pasta / "uma pasta",
       nucleo::traduzir("erro-nao-e-arquivo", {{"caminho", (pasta / "uma pasta").string()}})},
      {rar, nucleo::traduzir("sem-motor")},
      // Neither blocks: only regular files are originals.
      {pasta / "fila.txt",
       nucleo::traduzir("erro-nao-e-arquivo", {{"caminho", (pasta / "fila.txt").string()}})},
      {"/dev/zero", nucleo::traduzir("erro-nao-e-arquivo", {{"caminho", "/dev/zero"}})},
  };
  for (const auto& c : casos) {
    const auto r = reparar(c.caminho);
    ASSERT_FALSE(r.has_value()) << c.caminho;
    EXPECT_EQ(r.error(), c.erro);
    EXPECT_TRUE(ao_vivo.empty());
    EXPECT_FALSE(fs::exists(pasta / "Reparados"));
  }
}

TEST_F(Reparar, PassoQueMapeiaENomeiaSozinhoRecebeOriginalEPasta) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  fs::path recebido_original, recebida_pasta;
  const auto seletor = [&](formatos::Motor) -> std::optional<formatos::FuncoesMotor> {
    formatos::FuncoesMotor f;
    f.diagnosticar = [](std::span<const std::uint8_t> b, std::string_view, formatos::Diario&) {
      return formatos::novo_diagnostico("zip", b.size());
    };
    f.reparar_arquivo = [&](const fs::path& original, const fs::path& destino, formatos::Diario& d,
                            const formatos::AcompanhamentoPasso&)
        -> std::expected<formatos::ResultadoPasso, formatos::ErroPasso> {
      recebido_original = original;
      recebida_pasta = destino;
      formatos::registrar(d, Nivel::info, formatos::ETAPA_REPARO, "gravando");
      fs::create_directories(destino);
      const auto saida = destino / "doc (reparado).TXT";
      if (auto r = formatos::gravar_saida(saida, formatos::Saida(std::vector<std::uint8_t>{'z'}));
          !r) {
        return std::unexpected(r.error());
      }
      auto diagnostico = formatos::novo_diagnostico("zip", 20);
      diagnostico.veredito = formatos::Veredito::Saudavel;
      return formatos::ResultadoPasso{saida, diagnostico, {true, 1, 1, std::nullopt}};
    };
    return f;
  };
  const auto r = tarefa_reparar(doc, {}, seletor);
  ASSERT_TRUE(r.has_value()) << r.error();
  EXPECT_EQ(recebido_original, doc);
  EXPECT_EQ(recebida_pasta, pasta / "Reparados");
  EXPECT_EQ(r->saida, (pasta / "Reparados" / "doc (reparado).TXT").string());
  EXPECT_EQ(r->diagnostico.motor, "zip");
  // The step journals its own writing; the job adds no entry of its own at stage "reparo".
  std::vector<std::string> reparo;
  for (const auto& e : r->eventos) {
    if (e.etapa == formatos::ETAPA_REPARO) reparo.push_back(e.mensagem);
  }
  EXPECT_EQ(reparo, std::vector<std::string>{"gravando"});
  EXPECT_TRUE(fs::exists(pasta / "Reparados" / "doc (reparado).TXT - relatório.txt"));
}

TEST_F(Reparar, SemMotorConstruidoAindaRespondeSemMotor) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  const auto r = tarefa_reparar(doc, {}, [](formatos::Motor) { return std::nullopt; });
  ASSERT_FALSE(r.has_value());
  EXPECT_EQ(r.error(), nucleo::traduzir("sem-motor"));
  EXPECT_FALSE(fs::exists(pasta / "Reparados"));
}

TEST_F(Reparar, JsonDaResposta) {
  PastaTemporaria pasta;
  const auto doc = pasta.gravar("doc.txt", TEXTO);
  const auto r = reparar(doc);
  ASSERT_TRUE(r.has_value());
  const auto j = para_json(*r);
  std::vector<std::string> chaves;
  for (const auto& [k, v] : j.items()) chaves.push_back(k);
  EXPECT_EQ(chaves,
            (std::vector<std::string>{"saida", "pasta", "relatorio", "diagnostico", "percentual",
                                      "validacao", "original_intacto", "eventos"}));
  const std::string texto = formatos::serializar(j);
  EXPECT_NE(texto.find("\"percentual\":50.0,"), std::string::npos);
  EXPECT_NE(
      texto.find(
          "\"validacao\":{\"abriu\":true,\"arquivos_total\":1,\"arquivos_ok\":1,\"erro\":null}"),
      std::string::npos);
}

}  // namespace
}  // namespace tessel::app
