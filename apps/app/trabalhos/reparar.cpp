#include "trabalhos/reparar.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <system_error>
#include <utility>

#include "formatos/nomes.hpp"
#include "formatos/original.hpp"
#include "formatos/relatorio/json.hpp"
#include "formatos/relatorio/relatorio.hpp"
#include "formatos/vista.hpp"
#include "nucleo/idioma.hpp"
#include "nucleo/utf8.hpp"
#include "trabalhos/escolha.hpp"
#include "trabalhos/eventos.hpp"
#include "trabalhos/pasta_saida.hpp"
#include "trabalhos/vigia_original.hpp"

namespace tessel::app {
namespace fs = std::filesystem;
namespace {

using formatos::Diario;
using formatos::Motor;
using formatos::Nivel;
using nucleo::traduzir;

constexpr std::size_t DIGITOS_SHA_MOSTRADOS = 12;

// The repaired copy's extension: fixed where the engine writes one format, else the original's.
std::string extensao_saida(Motor motor, const fs::path& original) {
  switch (motor) {
    case Motor::Wav: return "wav";
    case Motor::Mp3: return "mp3";
    case Motor::Png: return "png";
    case Motor::Gif: return "gif";
    case Motor::Bmp: return "bmp";
    default: return formatos::extensao_minuscula(original);
  }
}

// The original's name without its last extension (".config" keeps its whole name).
std::string stem_do_original(const fs::path& original) {
  if (original.filename().empty()) return traduzir("arquivo");
  // Its bytes: a name that is not UTF-8 keeps its encoding in the copy's name.
  return original.filename().stem().native();
}

// The report's names: "<copy's name> - relatório.txt" and ".jsonl". Too long for the file system,
// the copy's name gives up characters from before its marker " (reparado)", so that what tells
// which copy it speaks of (the marker and the copy's extension) stays.
formatos::CaminhosRelatorio escolher_relatorio(const fs::path& pasta, const fs::path& saida) {
  const std::string nome = saida.filename().native();
  const std::string marca = " (" + traduzir("sufixo-reparado") + ")";
  const std::size_t corte = nome.rfind(marca);
  const std::size_t fim_inicio = corte == std::string::npos ? nome.size() : corte;
  return formatos::escolher_relatorio(pasta, std::string_view(nome).substr(0, fim_inicio),
                                      nome.substr(fim_inicio) + " - " + traduzir("nome-relatorio"));
}

std::string falhou(std::string_view erro) {
  return traduzir("nao-foi-possivel-reparar", {{"erro", std::string(erro)}});
}

// The engine's step over the mapped original, for every engine but the one that maps the
// original itself.
std::expected<formatos::ResultadoPasso, std::string> reparar_mapeado(
    const fs::path& caminho, Motor motor, const formatos::FuncoesMotor& funcoes,
    const fs::path& pasta, Diario& diario) {
  auto vista = formatos::abrir_mapeado(caminho);
  if (!vista) return std::unexpected(texto_da_falha(vista.error()));
  const std::string extensao = formatos::extensao_minuscula(caminho);
  // The step creates the folder only once there is something to write into it.
  const formatos::NomeLivre saida =
      formatos::caminho_saida(pasta, stem_do_original(caminho), traduzir("sufixo-reparado"),
                              extensao_saida(motor, caminho));
  if (saida.encurtado)
    formatos::anotar_nome_encurtado(diario, formatos::ETAPA_REPARO, saida.caminho);
  auto passo = funcoes.reparar(vista->bytes(), extensao, saida.caminho, diario);
  if (!passo) {
    // A write that failed because the original was cut under it ("Bad address" from a mapped
    // page past the new end) is told as what happened to the original.
    if (auto intacta = vista->conferir(); !intacta)
      return std::unexpected(texto_da_falha(intacta.error()));
    return std::unexpected(passo.error().texto);
  }
  // The engine read zeros where another program cut the file: what it wrote is no repair of
  // the original. The copy was created by this step a moment ago, so it is ours to remove.
  if (auto intacta = vista->conferir(); !intacta) {
    std::error_code ignorado;
    fs::remove(passo->saida, ignorado);
    return std::unexpected(texto_da_falha(intacta.error()));
  }
  // Steps that write through the common road journal the saving themselves, before their check.
  const std::string gravado =
      traduzir("reparo-gravado", {{"caminho", nucleo::texto_caminho(passo->saida)}});
  const bool ja_dito = std::ranges::any_of(diario.entradas, [&](const formatos::EntradaDiario& e) {
    return e.etapa == formatos::ETAPA_REPARO && e.mensagem == gravado;
  });
  if (!ja_dito) registrar(diario, Nivel::info, formatos::ETAPA_REPARO, gravado);
  return std::move(*passo);
}

}  // namespace

std::expected<ResultadoReparo, std::string> tarefa_reparar(const fs::path& caminho,
                                                           formatos::OuvinteDiario ouvinte,
                                                           const formatos::SeletorMotor& seletor,
                                                           unsigned trabalhadores) {
  // Up to the journal nothing is sent and nothing is written: a failure is one sentence.
  auto aberto = formatos::abrir_arquivo_regular(caminho);
  if (!aberto) return std::unexpected(aberto.error().texto());
  // An empty file holds nothing for any engine to save: said as such, not as an engine's refusal.
  if (aberto->tamanho == 0) return std::unexpected(traduzir("ident-vazio"));
  const auto inicio = std::chrono::system_clock::now();
  auto escolhido = escolher_motor_do_arquivo(caminho, seletor);
  // A step that maps the original itself says when it has diagnosed and when it has read the
  // original for the last time: the hashes can run beside its work.
  const bool ao_lado = escolhido && escolhido->funcoes.reparar_arquivo && trabalhadores != 1;
  VigiaOriginal vigia(caminho, std::move(*aberto), ao_lado);
  if (!escolhido) {
    if (auto primeiro = vigia.esperar_primeiro(); !primeiro)
      return std::unexpected(primeiro.error().texto());
    return std::unexpected(std::move(escolhido.error()));
  }
  const fs::path pasta = pasta_de_saida(caminho);

  // The journal opens with the original's fingerprint, stamped when the job began; while that
  // hash still runs beside the diagnosis, the diagnosis's entries are held back, then follow it.
  Diario diario;
  bool retendo = true;
  diario.ouvinte = [&](const formatos::EntradaDiario& e) {
    if (!retendo && ouvinte) ouvinte(e);
  };
  auto abrir_diario = [&] {
    Diario primeira;
    primeira.relogio = [inicio] { return inicio; };
    registrar(primeira, Nivel::info, formatos::ETAPA_INICIO,
              traduzir("original-somente-leitura",
                       {{"sha", vigia.original().sha256.substr(0, DIGITOS_SHA_MOSTRADOS)}}));
    diario.entradas.insert(diario.entradas.begin(), std::move(primeira.entradas.front()));
    retendo = false;
    if (ouvinte) {
      for (const auto& e : diario.entradas) ouvinte(e);
    }
  };
  bool primeiro_esperado = false;
  std::optional<formatos::ErroOriginal> erro_original;
  auto esperar_primeiro = [&]() -> std::expected<bool, formatos::ErroPasso> {
    if (primeiro_esperado) return false;
    primeiro_esperado = true;
    auto refazer = vigia.esperar_primeiro();
    if (!refazer) {
      erro_original = refazer.error();
      return std::unexpected(formatos::ErroPasso{0, refazer.error().texto()});
    }
    // What the step read beside a changed original is dropped with its journal entries.
    if (*refazer) diario.entradas.clear();
    abrir_diario();
    return *refazer;
  };
  if (!vigia.ao_lado()) {
    if (auto r = esperar_primeiro(); !r) return std::unexpected(erro_original->texto());
  }
  // A repair that fails once the journal is open: when the original is gone by then, the journal
  // says so at its end, so that the page never counts that original as checked and intact.
  auto falha = [&](std::string texto) -> std::unexpected<std::string> {
    if (!retendo && ::access(caminho.c_str(), F_OK) != 0 && errno == ENOENT) {
      registrar(diario, Nivel::erro, formatos::ETAPA_FIM,
                traduzir("original-sumiu", {{"caminho", nucleo::texto_caminho(caminho)}}));
    }
    return std::unexpected(std::move(texto));
  };

  std::expected<formatos::ResultadoPasso, std::string> passo;
  if (escolhido->funcoes.reparar_arquivo) {
    // This engine maps the original, names its copy and journals its writing itself.
    formatos::AcompanhamentoPasso acompanhamento;
    acompanhamento.trabalhadores = trabalhadores;
    acompanhamento.antes_de_gravar = esperar_primeiro;
    acompanhamento.leitura_concluida = [&] { vigia.iniciar_segundo(); };
    auto r = escolhido->funcoes.reparar_arquivo(caminho, pasta, diario, acompanhamento);
    if (r)
      passo = std::move(*r);
    else
      passo = std::unexpected(std::move(r.error().texto));
  } else {
    passo = reparar_mapeado(caminho, escolhido->motor, escolhido->funcoes, pasta, diario);
  }
  // A step that failed before its diagnosis was done: the first hash still decides what is told.
  if (!primeiro_esperado) (void)esperar_primeiro();
  if (erro_original) return falha(erro_original->texto());
  if (!passo) return falha(falhou(passo.error()));
  // Whatever the engine, its verdict says no more than the check of the copy confirmed; the
  // answer, the report and the journal file all carry the verdict as it stands after this.
  formatos::acatar_validacao(passo->diagnostico, passo->validacao, diario);

  ResultadoReparo r;
  if (auto conferido = vigia.conferir(); conferido) {
    registrar(diario, Nivel::ok, formatos::ETAPA_FIM, traduzir("original-intacto"));
    r.original_intacto = true;
  } else if (conferido.error().tipo == formatos::ErroOriginal::Tipo::OriginalMudou ||
             conferido.error().tipo == formatos::ErroOriginal::Tipo::OriginalEncurtado) {
    // Another program changed the original while it was read: the copy may mix its old and new
    // bytes, so it is no repair of either. The copy was created by this job: ours to remove.
    std::error_code ignorado;
    fs::remove(passo->saida, ignorado);
    return falha(falhou(conferido.error().texto()));
  } else {
    registrar(diario, Nivel::erro, formatos::ETAPA_FIM, conferido.error().texto());
  }

  const auto escolhidos = escolher_relatorio(pasta, passo->saida);
  if (escolhidos.encurtado) {
    formatos::anotar_nome_encurtado(diario, formatos::ETAPA_FIM, escolhidos.relatorio);
  }
  auto gravado = formatos::gravar_relatorio(escolhidos, caminho, vigia.original(), passo->saida,
                                            passo->diagnostico, passo->validacao, diario.entradas);
  if (gravado) {
    r.relatorio = gravado->relatorio.native();
  } else {
    // Nothing was left of the report: the answer names none, and its last entry says why.
    registrar(diario, Nivel::aviso, formatos::ETAPA_FIM,
              traduzir("relatorio-falhou", {{"erro", gravado.error().texto}}));
  }

  r.saida = passo->saida.native();
  r.pasta = pasta.native();
  r.percentual = formatos::percentual_recuperado(passo->diagnostico);
  r.diagnostico = std::move(passo->diagnostico);
  r.validacao = std::move(passo->validacao);
  r.eventos = std::move(diario.entradas);
  return r;
}

nlohmann::ordered_json para_json(const ResultadoReparo& r) {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["saida"] = formatos::caminho_json(r.saida);
  j["pasta"] = formatos::caminho_json(r.pasta);
  j["relatorio"] = formatos::caminho_json(r.relatorio);
  j["diagnostico"] = formatos::para_json(r.diagnostico);
  j["percentual"] = formatos::percentual_json(r.percentual);
  j["validacao"] = formatos::para_json(r.validacao);
  j["original_intacto"] = r.original_intacto;
  j["eventos"] = eventos_json(r.eventos);
  return j;
}

}  // namespace tessel::app
