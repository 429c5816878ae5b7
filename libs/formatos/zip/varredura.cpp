// The scan for local headers, in file order, with the examination of the items it meets spread
// over the workers.
//
// Where the scan looks next depends on what the item it just met turned out to be (the data of a
// sound item are skipped; a damaged one is searched through), so the scan itself runs on one
// thread, exactly as it would alone, and only the examinations go to the workers. To keep them
// busy the scan looks ahead as if every item were sound, hands those items over, and takes an
// examination already made only when the real scan arrives at the same header; when it arrives
// elsewhere the look-ahead is dropped and begun again from there. The items, their order, the
// budget and the journal are thus those of the scan alone.
#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>

#include "formatos/trabalhadores.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/leitura.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
namespace {

constexpr std::size_t NOME_MAXIMO = 4095;
// A header that lies inside the data of this many damaged items, all of whose reads ran past it,
// is taken as part of that data: each byte is then decoded a bounded number of times, however
// many headers were planted inside damaged data.
constexpr std::size_t SOBREPOSTOS_MAXIMO = 4;
// Items handed to the workers ahead of the scan, per worker: enough to keep each busy while the
// scan waits for the oldest, few enough that work dropped on a wrong guess stays small.
constexpr std::size_t ADIANTE_POR_TRABALHADOR = 2;

bool metodo_aceito(std::uint16_t metodo) { return metodo < 21 || (metodo >= 93 && metodo <= 99); }

bool nome_aceito(const std::vector<std::uint8_t>& nome) {
  return !nome.empty() && nome.size() <= NOME_MAXIMO &&
         std::all_of(nome.begin(), nome.end(), [](std::uint8_t b) { return b >= 0x20; });
}

// Where the scan stands: where it searches next, and the ends of the reads of the damaged items
// it went into.
struct Posicao {
  std::uint64_t desde = 0;
  std::vector<std::uint64_t> abertos;
};

// A local header the scan takes, and the central entry that describes it, if any.
struct Candidato {
  std::uint64_t posicao = 0;
  CabecalhoLocal cabecalho;
  const EntradaCentral* central = nullptr;
  std::optional<std::uint64_t> indice_central;
  // The entry was matched by name, its recorded offset being wrong: it stands for this header
  // only when the data prove it by its CRC-32.
  bool por_nome = false;
};

// Whether a zip structure begins at `pos`, or the data end there: an item whose data end there
// was not moved by bytes deleted or inserted inside it. After data with a descriptor, the
// descriptor's 12 to 24 bytes may come first.
bool assinatura_segue(Bytes dados, std::uint64_t pos, std::uint16_t flags) {
  if (pos == dados.size()) return true;
  const auto e_estrutura = [&](std::uint64_t p) {
    const auto v = ler_le32(dados, p);
    return v == ASSINATURA_LOCAL || v == ASSINATURA_CENTRAL || v == ASSINATURA_FIM ||
           v == ASSINATURA_FIM64 || v == ASSINATURA_DESCRITOR;
  };
  if (e_estrutura(pos)) return true;
  if ((flags & FLAG_DESCRITOR) == 0) return false;
  for (const std::uint64_t d : {12u, 16u, 20u, 24u}) {
    if (const auto p = somar(pos, d); p && (*p == dados.size() || e_estrutura(*p))) return true;
  }
  return false;
}

class Varredura {
 public:
  Varredura(Bytes dados, const Indice& ix)
      : dados_(dados), ix_(ix), por_deslocamento_(entradas_por_deslocamento(ix)) {
    // The entries whose recorded offset holds no header naming them, by name.
    for (std::size_t i = 0; i < ix.entradas.size(); ++i) {
      const EntradaCentral& e = ix.entradas[i];
      const auto local = ler_cabecalho_local(dados, e.deslocamento_local, true);
      if (local && local->nome_bruto == e.nome_bruto) continue;
      por_nome_[std::string(e.nome_bruto.begin(), e.nome_bruto.end())].push_back(i);
    }
    for (auto& [_, indices] : por_nome_) {
      std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
        return ix.entradas[a].deslocamento_local < ix.entradas[b].deslocamento_local;
      });
    }
  }

  // The next header the scan takes from `p`, moving `p` past it.
  std::optional<Candidato> proximo(Posicao& p) const {
    static constexpr auto ASSINATURA = bytes_assinatura(ASSINATURA_LOCAL);
    const std::uint64_t L = dados_.size();
    while (p.desde < L) {
      const auto X = buscar(dados_, ASSINATURA.span(), p.desde);
      if (!X) {
        p.desde = L;
        break;
      }
      p.desde = *X + 4;
      auto cabecalho = ler_cabecalho_local(dados_, *X, true);
      if (!cabecalho || !nome_aceito(cabecalho->nome_bruto) || !metodo_aceito(cabecalho->metodo))
        continue;

      std::erase_if(p.abertos, [&](std::uint64_t fim) { return fim <= *X; });
      if (p.abertos.size() >= SOBREPOSTOS_MAXIMO) continue;

      Candidato c{*X, std::move(*cabecalho), nullptr, std::nullopt};
      if (const auto it = por_deslocamento_.find(*X); it != por_deslocamento_.end()) {
        // Of several entries on one header, the one it names; else the last listed.
        c.indice_central = it->second.back();
        for (const std::size_t i : it->second) {
          if (ix_.entradas[i].nome_bruto == c.cabecalho.nome_bruto) c.indice_central = i;
        }
        c.central = &ix_.entradas[*c.indice_central];
      } else if (const auto n = por_nome_.find(
                     std::string(c.cabecalho.nome_bruto.begin(), c.cabecalho.nome_bruto.end()));
                 n != por_nome_.end()) {
        // Offsets that disagree: the entry of this name recorded nearest to this header (the
        // entries of a name are in offset order, so many of one name cost a binary search).
        const auto& mesmos = n->second;
        const auto depois = std::lower_bound(
            mesmos.begin(), mesmos.end(), *X,
            [&](std::size_t i, std::uint64_t x) { return ix_.entradas[i].deslocamento_local < x; });
        const auto distancia = [&](std::size_t i) {
          const std::uint64_t d = ix_.entradas[i].deslocamento_local;
          return d > *X ? d - *X : *X - d;
        };
        c.indice_central = depois == mesmos.end() ? mesmos.back() : *depois;
        if (depois != mesmos.begin() &&
            distancia(*std::prev(depois)) <= distancia(*c.indice_central))
          c.indice_central = *std::prev(depois);
        c.central = &ix_.entradas[*c.indice_central];
        c.por_nome = true;
      }
      return c;
    }
    return std::nullopt;
  }

 private:
  Bytes dados_;
  const Indice& ix_;
  PorDeslocamento por_deslocamento_;
  std::unordered_map<std::string, std::vector<std::size_t>> por_nome_;
};

// Items whose data run over the next header the scan took: bytes deleted inside them (or
// inserted) moved the next item into what their records call their data. What lies past that
// header is not theirs: they keep what reads before it.
void aparar_no_seguinte(Bytes dados, std::span<ItemZip> itens,
                        const std::vector<std::uint64_t>& cabecalhos) {
  for (std::size_t i = 0; i + 1 < cabecalhos.size(); ++i) {
    ItemZip& item = itens[i];
    const std::uint64_t seguinte = cabecalhos[i + 1];
    if (item.estado != EstadoParte::ComErros && item.estado != EstadoParte::Parcial) continue;
    if (seguinte <= item.inicio_dados || seguinte - item.inicio_dados >= item.comprimido) continue;
    const LeituraItem r =
        ler_item_descartando(dados, item.metodo, item.inicio_dados, seguinte, false);
    item.fim_dados = seguinte;
    item.dados_completos = false;
    item.comprimido = r.lidos;
    item.crc = r.crc;
    item.salvo = r.gerados;
    if (r.gerados > 0) {
      item.estado = EstadoParte::Parcial;
      item.observacao = nucleo::traduzir("zip-obs-cortado");
    } else {
      item.estado = EstadoParte::Perdido;
      item.observacao = nucleo::traduzir("zip-obs-acaba-no-comeco");
    }
  }
}

// An examination handed to the workers; `descartar` keeps one not yet begun from running.
struct Encomenda {
  std::uint64_t posicao = 0;
  std::shared_ptr<std::atomic<bool>> descartar;
  std::future<ItemZip> item;
};

}  // namespace

void varrer(Bytes dados, const Indice& ix, std::vector<bool>& achadas, DiagnosticoZip& diag,
            Diario& diario, unsigned trabalhadores) {
  const Varredura varredura(dados, ix);
  Posicao real;
  // Ahead of the scan: the position after the last item handed over, had every item been sound.
  Posicao prevista;
  std::deque<Encomenda> adiante;
  // Declared last: destroyed first, so no examination outlives what it reads.
  Trabalhadores pool(trabalhadores);
  const std::size_t janela = pool.quantos() == 1 ? 1 : ADIANTE_POR_TRABALHADOR * pool.quantos();
  std::vector<std::uint64_t> cabecalhos;  // of the items taken, in order
  const std::size_t primeiro = diag.itens.size();

  auto encomendar = [&](Candidato c) {
    auto descartar = std::make_shared<std::atomic<bool>>(false);
    prevista.desde = std::max(prevista.desde, fim_previsto(dados, c.cabecalho, c.central));
    const std::uint64_t posicao = c.posicao;
    auto item = pool.enviar([dados, c = std::move(c), descartar] {
      if (descartar->load(std::memory_order_relaxed)) return ItemZip{};
      ItemZip item = examinar_item(dados, c.cabecalho, c.central, ORIGEM_VARREDURA);
      item.indice_central = c.indice_central;
      if (c.por_nome && item.estado != EstadoParte::Integro) {
        // Not proved to be the entry's: read as its own header says.
        item = examinar_item(dados, c.cabecalho, nullptr, ORIGEM_VARREDURA);
      }
      item.posicao_cabecalho = c.posicao;
      return item;
    });
    adiante.push_back(Encomenda{posicao, std::move(descartar), std::move(item)});
  };
  auto descartar_adiante = [&] {
    for (auto& e : adiante) e.descartar->store(true, std::memory_order_relaxed);
    adiante.clear();  // a running examination ends on its own; its result is not looked at
  };

  while (true) {
    auto candidato = varredura.proximo(real);
    if (!candidato) break;
    const Candidato c = *candidato;
    if (adiante.empty() || adiante.front().posicao != c.posicao) {
      descartar_adiante();
      prevista = real;
      encomendar(std::move(*candidato));
    }
    while (adiante.size() < janela) {
      auto seguinte = varredura.proximo(prevista);
      if (!seguinte) break;
      encomendar(std::move(*seguinte));
    }
    ItemZip item = adiante.front().item.get();
    adiante.pop_front();

    // An entry matched by name and not proved stays for its own record to find.
    const EntradaCentral* central = item.indice_central ? c.central : nullptr;
    // The header and the directory name the item differently: one of the two names is damaged.
    // The directory's wins, since it is the one other parts of a document refer to. When the
    // data does not read from here, the directory's entry is tried again from its own record.
    const bool mesmo_nome = central == nullptr || central->nome_bruto == c.cabecalho.nome_bruto;
    if (!mesmo_nome) {
      // Unless the directory's entry is the one that was hit: a name of bytes no name is written
      // with, or an entry whose other fields the data do not bear out, beside a readable name in
      // the header.
      if (!nome_legivel(c.cabecalho.nome_bruto) ||
          (nome_legivel(central->nome_bruto) && item.estado == EstadoParte::Integro)) {
        if (nome_legivel(c.cabecalho.nome_bruto)) {
          item.outro_nome_bruto = c.cabecalho.nome_bruto;
          item.outro_flags = c.cabecalho.flags;
        }
        dar_nome(item, central->nome_bruto, central->flags);
      } else if (nome_legivel(central->nome_bruto)) {
        item.outro_nome_bruto = central->nome_bruto;
        item.outro_flags = central->flags;
      }
      item.divergente = true;
    }
    if (central != nullptr && (mesmo_nome || (e_sao(item.estado) && item.dados_completos)))
      achadas[*c.indice_central] = true;
    if (central != nullptr && c.por_nome) diag.deslocado = true;
    if (!dentro_do_orcamento(diag, item.salvo)) {
      descartar_adiante();
      return;
    }
    ++diag.varridos;

    // The data of a sound item are skipped, so that bytes inside it are not taken for headers:
    // of one proved by its CRC-32, or of one whose data end where the next structure begins
    // (damaged in place). Data that do not end there were moved by bytes deleted or inserted
    // inside them, and hide the items behind them: they are searched through.
    const std::uint64_t fim = somar(item.inicio_dados, item.comprimido).value_or(UINT64_MAX);
    if (e_sao(item.estado) && item.dados_completos &&
        (item.estado == EstadoParte::Integro || assinatura_segue(dados, fim, item.flags))) {
      real.desde = std::max(real.desde, fim);
    } else {
      real.desde = std::max(real.desde, c.cabecalho.inicio_dados);
      if (item.fim_examinado > c.cabecalho.inicio_dados) real.abertos.push_back(item.fim_examinado);
    }
    diag.itens.push_back(std::move(item));
    cabecalhos.push_back(c.posicao);
  }
  descartar_adiante();
  aparar_no_seguinte(dados, std::span(diag.itens).subspan(primeiro), cabecalhos);
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            nucleo::traduzir("zip-varredura", {{"n", diag.varridos}}));
}

}  // namespace tessel::formatos::zip
