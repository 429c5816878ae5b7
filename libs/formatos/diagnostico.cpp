#include "formatos/diagnostico.hpp"

#include <utility>

#include "nucleo/idioma.hpp"

namespace tessel::formatos {

Diagnostico novo_diagnostico(std::string_view motor, std::uint64_t tamanho) {
  Diagnostico diagnostico;
  diagnostico.motor = std::string(motor);
  diagnostico.tamanho = tamanho;
  return diagnostico;
}

void anotar_problema(Diagnostico& diagnostico, Diario& diario, std::string texto) {
  registrar(diario, Nivel::aviso, ETAPA_DIAGNOSTICO, texto);
  diagnostico.achados.push_back(std::move(texto));
}

Contagem contar_partes(const std::vector<Parte>& partes) {
  Contagem contagem;
  for (const Parte& parte : partes) {
    switch (parte.estado) {
      case EstadoParte::Integro: ++contagem.integros; break;
      case EstadoParte::ComErros: ++contagem.com_erros; break;
      case EstadoParte::Parcial: ++contagem.parciais; break;
      case EstadoParte::Perdido: ++contagem.perdidos; break;
      case EstadoParte::NaoConferido: ++contagem.nao_conferidos; break;
      case EstadoParte::Gerado: ++contagem.refeitos; break;
    }
  }
  return contagem;
}

Nivel nivel_do_veredito(Veredito veredito) {
  switch (veredito) {
    case Veredito::Saudavel:
    case Veredito::Reparavel: return Nivel::ok;
    case Veredito::ParcialmenteRecuperavel: return Nivel::aviso;
    case Veredito::Irrecuperavel: return Nivel::erro;
  }
  return Nivel::erro;
}

void concluir(Diagnostico& diagnostico, Diario& diario, Veredito veredito, std::string resumo) {
  diagnostico.contagem = contar_partes(diagnostico.partes);
  diagnostico.veredito = veredito;
  diagnostico.resumo = std::move(resumo);
  registrar(diario, nivel_do_veredito(veredito), ETAPA_DIAGNOSTICO, diagnostico.resumo);
}

std::string rotulo_estado(EstadoParte estado) {
  switch (estado) {
    case EstadoParte::Integro: return nucleo::traduzir("estado-integro");
    case EstadoParte::ComErros: return nucleo::traduzir("estado-com-erros");
    case EstadoParte::Parcial: return nucleo::traduzir("estado-parcial");
    case EstadoParte::Perdido: return nucleo::traduzir("estado-perdido");
    case EstadoParte::NaoConferido: return nucleo::traduzir("estado-nao-conferido");
    case EstadoParte::Gerado: return nucleo::traduzir("estado-refeito");
  }
  return {};
}

std::string rotulo_veredito(Veredito veredito) {
  switch (veredito) {
    case Veredito::Saudavel: return nucleo::traduzir("veredito-saudavel");
    case Veredito::Reparavel: return nucleo::traduzir("veredito-reparavel");
    case Veredito::ParcialmenteRecuperavel: return nucleo::traduzir("veredito-parcial");
    case Veredito::Irrecuperavel: return nucleo::traduzir("veredito-irrecuperavel");
  }
  return {};
}

std::string sinal_veredito(Veredito veredito) {
  switch (veredito) {
    case Veredito::Saudavel:
    case Veredito::Reparavel: return nucleo::traduzir("sinal-verde");
    case Veredito::ParcialmenteRecuperavel: return nucleo::traduzir("sinal-amarelo");
    case Veredito::Irrecuperavel: return nucleo::traduzir("sinal-vermelho");
  }
  return {};
}

std::string_view nome_estado(EstadoParte estado) {
  switch (estado) {
    case EstadoParte::Integro: return "Integro";
    case EstadoParte::ComErros: return "ComErros";
    case EstadoParte::Parcial: return "Parcial";
    case EstadoParte::Perdido: return "Perdido";
    case EstadoParte::NaoConferido: return "NaoConferido";
    case EstadoParte::Gerado: return "Gerado";
  }
  return "Integro";
}

std::string_view nome_veredito(Veredito veredito) {
  switch (veredito) {
    case Veredito::Saudavel: return "Saudavel";
    case Veredito::Reparavel: return "Reparavel";
    case Veredito::ParcialmenteRecuperavel: return "ParcialmenteRecuperavel";
    case Veredito::Irrecuperavel: return "Irrecuperavel";
  }
  return "Irrecuperavel";
}

}  // namespace tessel::formatos
