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

#include "formatos/trabalhadores.hpp"
#include "formatos/zip/fases.hpp"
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
};

class Varredura {
 public:
  Varredura(Bytes dados, const Indice& ix)
      : dados_(dados), ix_(ix), por_deslocamento_(entradas_por_deslocamento(ix)) {}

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
      }
      return c;
    }
    return std::nullopt;
  }

 private:
  Bytes dados_;
  const Indice& ix_;
  PorDeslocamento por_deslocamento_;
};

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

  auto encomendar = [&](Candidato c) {
    auto descartar = std::make_shared<std::atomic<bool>>(false);
    prevista.desde = std::max(prevista.desde, fim_previsto(dados, c.cabecalho, c.central));
    const std::uint64_t posicao = c.posicao;
    auto item = pool.enviar([dados, c = std::move(c), descartar] {
      if (descartar->load(std::memory_order_relaxed)) return ItemZip{};
      return examinar_item(dados, c.cabecalho, c.central, ORIGEM_VARREDURA);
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

    item.indice_central = c.indice_central;
    // The header and the directory name the item differently: one of the two names is damaged.
    // The directory's wins, since it is the one other parts of a document refer to. When the
    // data does not read from here, the directory's entry is tried again from its own record.
    const bool mesmo_nome = c.central == nullptr || c.central->nome_bruto == c.cabecalho.nome_bruto;
    if (!mesmo_nome) {
      dar_nome(item, c.central->nome_bruto, c.central->flags);
      item.divergente = true;
    }
    if (c.central != nullptr && (mesmo_nome || (e_sao(item.estado) && item.dados_completos)))
      achadas[*c.indice_central] = true;
    if (!dentro_do_orcamento(diag, item.salvo)) {
      descartar_adiante();
      return;
    }
    ++diag.varridos;

    if (e_sao(item.estado) && item.dados_completos) {
      // The data of a sound item are skipped, so that bytes inside it are not taken for headers.
      real.desde =
          std::max(real.desde, somar(item.inicio_dados, item.comprimido).value_or(UINT64_MAX));
    } else {
      real.desde = std::max(real.desde, c.cabecalho.inicio_dados);
      if (item.fim_examinado > c.cabecalho.inicio_dados) real.abertos.push_back(item.fim_examinado);
    }
    diag.itens.push_back(std::move(item));
  }
  descartar_adiante();
  registrar(diario, Nivel::info, ETAPA_DIAGNOSTICO,
            nucleo::traduzir("zip-varredura", {{"n", diag.varridos}}));
}

}  // namespace tessel::formatos::zip
