// The entries of the central directory that the scan did not meet, examined from their records.
//
// What is decided about each entry in turn (whether it is examined, which examination it
// shares, the budget) is decided here on one thread, in directory order; the examinations
// themselves, independent of each other, run on the workers a few entries ahead.
#include <algorithm>
#include <deque>
#include <future>
#include <map>
#include <tuple>

#include "formatos/trabalhadores.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
using nucleo::traduzir;

namespace {

// Entries handed to the workers ahead of the one decided, per worker.
constexpr std::size_t ADIANTE_POR_TRABALHADOR = 2;

// Where the data of an entry whose local header is unreadable may begin. The local extra length
// is lost with the header and often differs from the central one (Info-ZIP writes 28 bytes
// locally and 24 centrally), so these are tried in turn: the length that makes the data end
// where the next item (or the directory) begins, the central length, none, and Info-ZIP's.
std::vector<std::uint64_t> inicios_possiveis(const EntradaCentral& e, std::uint64_t proximo) {
  constexpr std::uint16_t EXTRA_INFOZIP = 28;
  std::vector<std::uint64_t> extras;
  const std::uint64_t base = e.deslocamento_local;
  const std::uint64_t cabecalho = TAMANHO_LOCAL + e.nome_bruto.size();
  if (const auto fim_fixo = somar(base, cabecalho); fim_fixo && proximo >= *fim_fixo) {
    const std::uint64_t folga = proximo - *fim_fixo;
    if (folga >= e.comprimido) {
      const std::uint64_t sobra = folga - e.comprimido;
      // Data descriptors: with or without signature, 32- or 64-bit sizes.
      static constexpr std::uint64_t DESCRITORES[] = {16, 12, 24, 20};
      if ((e.flags & FLAG_DESCRITOR) == 0) {
        extras.push_back(sobra);
      } else {
        for (const auto d : DESCRITORES) {
          if (sobra >= d) extras.push_back(sobra - d);
        }
      }
    }
  }
  extras.push_back(e.tamanho_extra);
  extras.push_back(0);
  extras.push_back(EXTRA_INFOZIP);

  std::vector<std::uint64_t> inicios;
  for (const auto x : extras) {
    if (x > 0xFFFF) continue;
    const auto inicio = somar(base, cabecalho + x);
    if (!inicio) continue;
    if (std::find(inicios.begin(), inicios.end(), *inicio) == inicios.end())
      inicios.push_back(*inicio);
  }
  if (inicios.empty()) inicios.push_back(somar_saturado(base, cabecalho));
  return inicios;
}

// The header record of a central entry whose local header does not read or names another item.
CabecalhoLocal cabecalho_da_entrada(const EntradaCentral& e, std::uint64_t inicio) {
  CabecalhoLocal c;
  c.nome_bruto = e.nome_bruto;
  c.comprimido = e.comprimido;
  c.descomprimido = e.descomprimido;
  c.crc = e.crc;
  c.flags = e.flags;
  c.metodo = e.metodo;
  c.hora_dos = e.hora_dos;
  c.data_dos = e.data_dos;
  c.inicio_dados = inicio;
  return c;
}

// An entry's examination: the item chosen, and what each reading attempted decoded (each counts
// against the budget, in order).
struct Exame {
  ItemZip item;
  std::vector<std::uint64_t> tentativas;
};

Exame examinar_entrada(Bytes dados, const EntradaCentral& e,
                       const std::optional<CabecalhoLocal>& local, std::uint64_t proximo) {
  Exame exame;
  if (local) {
    exame.item = examinar_item(dados, *local, &e, ORIGEM_INDICE);
    exame.tentativas.push_back(exame.item.salvo);
    return exame;
  }
  bool primeiro = true;
  for (const auto inicio : inicios_possiveis(e, proximo)) {
    ItemZip tentativa = examinar_item(dados, cabecalho_da_entrada(e, inicio), &e, ORIGEM_INDICE);
    exame.tentativas.push_back(tentativa.salvo);
    ItemZip& item = exame.item;
    const bool melhor =
        primeiro || posto(tentativa.estado) > posto(item.estado) ||
        (posto(tentativa.estado) == posto(item.estado) && tentativa.salvo > item.salvo);
    primeiro = false;
    if (melhor) item = std::move(tentativa);
    if (item.estado == EstadoParte::Integro) break;
  }
  return exame;
}

// Entries that differ only in their names (a header rebuilt from each) read the same bytes:
// each such range is examined once.
using Chave = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint32_t, std::uint16_t,
                         std::uint16_t, std::uint16_t, std::size_t, bool>;

// What is done with one entry the scan did not meet.
struct Passo {
  std::size_t indice = 0;
  bool de_outro = false;  // a sound header of another entry holds its data: not examined
  bool refeito = false;   // its header is rebuilt by the copy
  bool repetido = false;  // an earlier entry with the same key was examined
  Chave chave;
  std::optional<CabecalhoLocal> local;  // the header that names it, when one does
  // The header at its offset names another item, or this one by a damaged name: that name.
  std::vector<std::uint8_t> outro_nome;
  std::uint16_t outro_flags = 0;
  std::uint64_t proximo = 0;  // where something else begins after its header
};

}  // namespace

void pelo_indice(Bytes dados, const Indice& ix, const std::vector<bool>& achadas,
                 DiagnosticoZip& diag, Diario& diario, unsigned trabalhadores) {
  const std::uint64_t L = dados.size();
  // Offsets where something begins after an entry's data: the other local headers and the
  // directory itself, sorted once.
  std::vector<std::uint64_t> limites;
  for (const auto& e : ix.entradas) limites.push_back(e.deslocamento_local);
  limites.push_back(ix.inicio_diretorio);
  std::sort(limites.begin(), limites.end());
  const auto por_deslocamento = entradas_por_deslocamento(ix);

  std::vector<Passo> passos;
  std::map<Chave, bool> chaves;
  for (std::size_t i = 0; i < ix.entradas.size(); ++i) {
    if (achadas[i]) continue;
    const EntradaCentral& e = ix.entradas[i];
    Passo p;
    p.indice = i;
    auto local = ler_cabecalho_local(dados, e.deslocamento_local, false);
    const bool pelo_local = local && local->nome_bruto == e.nome_bruto;
    const bool assinado = ler_le32(dados, e.deslocamento_local) == ASSINATURA_LOCAL;
    p.de_outro = assinado && !pelo_local && por_deslocamento.at(e.deslocamento_local).size() > 1;
    // A header without its signature is rebuilt by the copy too: readers refuse it as it is.
    p.refeito = !pelo_local || !assinado;
    p.chave =
        Chave{e.deslocamento_local, e.comprimido,        e.descomprimido, e.crc, e.flags, e.metodo,
              e.tamanho_extra,      e.nome_bruto.size(), pelo_local};
    if (!p.de_outro) {
      p.repetido = !chaves.emplace(p.chave, true).second;
      if (pelo_local) {
        p.local = std::move(local);
      } else if (local && assinado && nome_legivel(local->nome_bruto)) {
        p.outro_nome = local->nome_bruto;
        p.outro_flags = local->flags;
      }
      const auto depois = std::upper_bound(limites.begin(), limites.end(), e.deslocamento_local);
      p.proximo = depois == limites.end() ? L : *depois;
    }
    passos.push_back(std::move(p));
  }

  // The examinations, handed over in order a few entries ahead of the one decided.
  std::deque<std::future<Exame>> adiante;
  std::size_t encomendados = 0;
  Trabalhadores pool(trabalhadores);
  const std::size_t janela = pool.quantos() == 1 ? 1 : ADIANTE_POR_TRABALHADOR * pool.quantos();
  auto encomendar_ate = [&](std::size_t limite) {
    for (; encomendados < passos.size() && encomendados < limite; ++encomendados) {
      const Passo& p = passos[encomendados];
      if (p.de_outro || p.repetido) continue;
      const EntradaCentral& e = ix.entradas[p.indice];
      adiante.push_back(
          pool.enviar([dados, &e, &p] { return examinar_entrada(dados, e, p.local, p.proximo); }));
    }
  };

  std::map<Chave, ItemZip> examinados;
  std::uint64_t tratadas = 0;
  for (std::size_t k = 0; k < passos.size(); ++k) {
    const Passo& p = passos[k];
    const EntradaCentral& e = ix.entradas[p.indice];
    ++tratadas;
    if (p.de_outro) {
      // A sound header of another entry: this one only shares its data (many names on one
      // stream, a bomb). Not examined and not copied.
      ItemZip item;
      dar_nome(item, e.nome_bruto, e.flags);
      item.inicio_dados = e.deslocamento_local;
      item.origem = ORIGEM_INDICE;
      item.indice_central = p.indice;
      item.observacao = traduzir("zip-obs-dados-de-outro");
      ++diag.sobrepostos;
      diag.itens.push_back(std::move(item));
      continue;
    }
    if (p.refeito) ++diag.cabecalhos_refeitos;
    ItemZip item;
    if (p.repetido) {
      item = examinados.at(p.chave);
      dar_nome(item, e.nome_bruto, e.flags);
    } else {
      encomendar_ate(k + janela);
      Exame exame = adiante.front().get();
      adiante.pop_front();
      for (const std::uint64_t salvo : exame.tentativas) {
        if (!dentro_do_orcamento(diag, salvo)) return;
      }
      item = std::move(exame.item);
      examinados.emplace(p.chave, item);
    }
    item.indice_central = p.indice;
    item.cabecalho_refeito = !p.local.has_value();
    item.outro_nome_bruto = p.outro_nome;
    item.outro_flags = p.outro_flags;
    if (e.deslocamento_local >= L && item.estado == EstadoParte::Perdido) {
      item.observacao = traduzir("zip-obs-alem-do-fim");
    }
    diag.itens.push_back(std::move(item));
  }
  if (tratadas > 0)
    registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
              traduzir("zip-pelo-indice", {{"n", tratadas}}));
}

}  // namespace tessel::formatos::zip
