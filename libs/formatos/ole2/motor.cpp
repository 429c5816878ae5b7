#include "formatos/ole2/motor.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "formatos/nomes.hpp"
#include "formatos/ole2/conteiner.hpp"
#include "formatos/ole2/montagem.hpp"
#include "formatos/ole2/resgate.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::ole2 {
namespace {

using nucleo::traduzir;

bool mesmo_nome(std::string_view a, std::string_view b) {
  auto baixa = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return baixa(x) == baixa(y); });
}

bool na_raiz(const std::vector<FluxoOle2>& fluxos, std::string_view nome) {
  return std::any_of(fluxos.begin(), fluxos.end(), [&](const FluxoOle2& f) {
    return f.caminho.size() == 1 && f.estado != EstadoParte::Perdido &&
           mesmo_nome(f.caminho[0], nome);
  });
}

std::string juntar(const std::vector<std::string>& caminho) {
  std::string texto;
  for (const auto& nome : caminho) texto += (texto.empty() ? "" : "/") + nome;
  return texto;
}

// The kind of document the streams make up; it only informs.
void reconhecer(const std::vector<FluxoOle2>& fluxos, Diagnostico& diag, Diario& diario) {
  std::string tipo;
  if (na_raiz(fluxos, "WordDocument")) {
    if (!na_raiz(fluxos, "1Table") && !na_raiz(fluxos, "0Table"))
      anotar_problema(diag, diario, traduzir("ole2-sem-1table"));
    tipo = "ole2-tipo-word";
  } else if (na_raiz(fluxos, "Workbook") || na_raiz(fluxos, "Book")) {
    tipo = "ole2-tipo-excel";
  } else if (achar_powerpoint(fluxos)) {
    if (!na_raiz(fluxos, "Current User"))
      anotar_problema(diag, diario, traduzir("ole2-sem-current-user"));
    tipo = "ole2-tipo-powerpoint";
  } else if (std::any_of(fluxos.begin(), fluxos.end(), [](const FluxoOle2& f) {
               return !f.caminho.empty() && f.caminho[0].starts_with("__substg1.0_");
             })) {
    tipo = "ole2-tipo-outlook";
  } else {
    tipo = "ole2-tipo-documento";
  }
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("ole2-reconhecido", {{"tipo", traduzir(tipo)}}));
}

// Called only with at least one stream that kept bytes.
void julgar(Diagnostico& diag, Diario& diario) {
  const Contagem c = contar_partes(diag.partes);
  if (c.com_erros + c.parciais + c.perdidos > 0) {
    concluir(diag, diario, Veredito::ParcialmenteRecuperavel,
             traduzir("ole2-concl-parcial", {{"integras", c.integros},
                                             {"com_erros", c.com_erros},
                                             {"parciais", c.parciais},
                                             {"perdidas", c.perdidos}}));
  } else if (!diag.achados.empty()) {
    concluir(diag, diario, Veredito::Reparavel, traduzir("ole2-concl-reparavel"));
  } else {
    concluir(diag, diario, Veredito::Saudavel,
             traduzir("ole2-concl-saudavel", {{"total", diag.partes.size()}}));
  }
}

}  // namespace

bool achar_powerpoint(const std::vector<FluxoOle2>& fluxos) {
  return na_raiz(fluxos, "PowerPoint Document");
}

ResultadoOle2 motor_ole2(Bytes dados, Diario& diario) {
  Diagnostico diag = novo_diagnostico("ole2", dados.size());
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            traduzir("ole2-examinando", {{"tamanho", formatar_tamanho(dados.size())}}));
  auto leitura = ler_conteiner(dados, diag, diario);
  if (!leitura) return resgatar_ole2(dados, std::move(diag), diario);

  for (const FluxoOle2& f : leitura->fluxos) {
    Parte parte{juntar(f.caminho), f.estado, std::nullopt, f.dados.size(), f.obs};
    diag.bytes_esperados = somar_saturado(diag.bytes_esperados, f.dados.size());
    if (f.estado != EstadoParte::Perdido)
      diag.bytes_recuperados = somar_saturado(diag.bytes_recuperados, f.dados.size());
    if (f.estado != EstadoParte::Integro) {
      registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO,
                traduzir("ole2-parte-problema", {{"nome", parte.nome}, {"obs", f.obs}}));
    }
    diag.partes.push_back(std::move(parte));
  }
  reconhecer(leitura->fluxos, diag, diario);

  // A container whose streams kept not a single byte would carry nothing of the document:
  // the rescue looks for the content in the raw bytes instead.
  if (diag.bytes_recuperados == 0) return resgatar_ole2(dados, std::move(diag), diario);

  auto conteiner = montar_conteiner(*leitura);
  if (!conteiner) {
    anotar_problema(diag, diario, traduzir("ole2-conteiner-falhou", {{"erro", conteiner.error()}}));
    return resgatar_ole2(dados, std::move(diag), diario);
  }
  julgar(diag, diario);
  return ResultadoOle2{std::move(diag), SaidaConteiner{std::move(*conteiner)}};
}

}  // namespace tessel::formatos::ole2
