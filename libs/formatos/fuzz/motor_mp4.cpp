// The MP4/MOV engine over any byte string: the box walk, the index tree and the sample tables
// never read outside the data, never fail, and what the engine writes walks and parses back.
#include <cstddef>
#include <cstdint>
#include <span>

#include "formatos/diario.hpp"
#include "formatos/midia/mp4_caixas.hpp"
#include "formatos/midia/mp4_fonte.hpp"
#include "formatos/midia/mp4_lista.hpp"
#include "formatos/midia/mp4_motor.hpp"
#include "formatos/midia/mp4_tabelas.hpp"
#include "formatos/midia/mp4_topo.hpp"

namespace {

namespace midia = tessel::formatos::midia;

// Every table operation over every track of a parsed index; false when some track's tables
// disagree with each other.
bool tabelas(std::vector<midia::Caixa>& indice, std::uint64_t limite) {
  bool coerentes = true;
  for (auto& trak : indice) {
    if (trak.tipo != midia::fourcc("trak")) continue;
    (void)midia::tipo_trilha(trak);
    const midia::Caixa* stbl = midia::stbl_da_trilha(trak);
    if (stbl == nullptr) continue;
    const auto t = midia::ler_tabelas_amostras(*stbl);
    if (!t) continue;
    const auto corte = midia::amostras_no_limite(*t, limite);
    if (corte.amostras > t->n_amostras || corte.pedacos > t->n_pedacos) __builtin_trap();
    (void)midia::duracao_amostras(*stbl, corte.amostras);
    coerentes = coerentes && midia::tabelas_coerentes(*stbl, *t);
  }
  return coerentes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace tessel::formatos;
  const std::span<const std::uint8_t> bytes(dados, tamanho);
  // The tree of the whole input read as one payload, written back.
  if (auto lista = midia::ler_caixas(bytes)) {
    tabelas(*lista, tamanho / 2);
    std::vector<std::uint8_t> escrito;
    for (const auto& c : *lista) midia::gravar_caixa(c, escrito);
    if (!midia::ler_caixas(escrito)) __builtin_trap();
  }

  Diario diario;
  const ResultadoMotor r = midia::motor_mp4(bytes, diario);
  const Diagnostico& d = r.diagnostico;
  if (d.tamanho != tamanho) __builtin_trap();
  const auto& c = d.contagem;
  if (c.integros + c.com_erros + c.parciais + c.perdidos + c.nao_conferidos + c.refeitos !=
      d.partes.size()) {
    __builtin_trap();
  }
  if (d.bytes_recuperados != r.saida.tamanho()) __builtin_trap();
  if (r.saida.vazia()) return 0;

  // The output, read in place piece by piece: its index parses, and an ordinary file always has
  // one (a fragmented walk may stop at a cut fragment before reaching an index placed late).
  Diagnostico rascunho_entrada;
  Diario diario_entrada;
  bool fragmentado = false;
  for (const auto& caixa : midia::varrer_caixas(bytes, rascunho_entrada, diario_entrada)) {
    fragmentado = fragmentado || caixa.tipo == midia::fourcc("moof");
  }
  const midia::mp4::FonteMp4 fonte(r.saida);
  Diagnostico rascunho;
  Diario diario_rascunho;
  bool indice = false;
  for (const auto& caixa : midia::mp4::varrer_fonte(fonte, rascunho, diario_rascunho)) {
    if (caixa.tipo != midia::fourcc("moov") || !caixa.completa(fonte.tamanho())) continue;
    // A copy called healthy or repairable has tables that a reader can trust, when its walk
    // meets the index the engine wrote (media data that hides something like an index, which the
    // walk may take for the real one and then fail to parse, is left to the check of the copy).
    const bool inteira = d.veredito == Veredito::Saudavel || d.veredito == Veredito::Reparavel;
    const bool limpa = rascunho.achados.empty();
    auto lista = midia::mp4::ler_lista(fonte, caixa.pos + caixa.cabecalho, caixa.fim);
    if (!lista && limpa) __builtin_trap();
    if (!lista) {
      indice = true;
      break;
    }
    if (!tabelas(*lista, fonte.tamanho()) && inteira && limpa && !fragmentado) __builtin_trap();
    indice = true;
    break;
  }
  if (!indice && !fragmentado) __builtin_trap();
  return 0;
}
