// The zip engine's entry and its reading phases: size, signature, zeroed tail, end records and
// central directory, the scan for local headers, the items only the directory knows, one item
// per name, and the order by data offset.
#include "formatos/zip/estrutura.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

#include "formatos/nomes.hpp"
#include "formatos/zip/fases.hpp"
#include "formatos/zip/nome_entrada.hpp"
#include "nucleo/idioma.hpp"

namespace tessel::formatos::zip {
using nucleo::traduzir;

namespace {

constexpr std::uint64_t FATOR_INFLADOS = 2064;
constexpr std::uint64_t MARGEM_INFLADOS = 1u << 20;
constexpr std::uint64_t FATOR_GRAVADOS = 2;
constexpr std::uint64_t MARGEM_GRAVADOS = 16u << 20;

std::uint64_t vezes_saturado(std::uint64_t a, std::uint64_t b) {
  return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

}  // namespace

std::uint64_t orcamento_inflados(std::uint64_t tamanho) {
  return somar_saturado(vezes_saturado(tamanho, FATOR_INFLADOS), MARGEM_INFLADOS);
}

std::uint64_t orcamento_gravados(std::uint64_t tamanho) {
  return somar_saturado(vezes_saturado(tamanho, FATOR_GRAVADOS), MARGEM_GRAVADOS);
}

namespace {

constexpr std::size_t NOME_MAXIMO = 4095;
// A header that lies inside the data of this many damaged items, all of whose reads ran past it,
// is taken as part of that data: each byte is then decoded a bounded number of times, however
// many headers were planted inside damaged data.
constexpr std::size_t SOBREPOSTOS_MAXIMO = 4;

void diario_diag(Diario& diario, Nivel nivel, std::string mensagem) {
  registrar(diario, nivel, ETAPA_DIAGNOSTICO, std::move(mensagem));
}

bool metodo_aceito(std::uint16_t metodo) { return metodo < 21 || (metodo >= 93 && metodo <= 99); }

bool nome_aceito(const std::vector<std::uint8_t>& nome) {
  return !nome.empty() && nome.size() <= NOME_MAXIMO &&
         std::all_of(nome.begin(), nome.end(), [](std::uint8_t b) { return b >= 0x20; });
}

bool e_sao(EstadoParte e) {
  return e == EstadoParte::Integro || e == EstadoParte::ComErros || e == EstadoParte::NaoConferido;
}

int posto(EstadoParte e) {
  switch (e) {
    case EstadoParte::Integro: return 5;
    case EstadoParte::ComErros: return 4;
    case EstadoParte::Parcial: return 3;
    case EstadoParte::NaoConferido: return 2;
    case EstadoParte::Gerado: return 1;
    case EstadoParte::Perdido: return 0;
  }
  return 0;
}

// Counts what an examination decoded; false once the package is past its budget.
bool dentro_do_orcamento(DiagnosticoZip& diag, const ItemZip& item) {
  diag.inflados = somar_saturado(diag.inflados, item.salvo);
  if (diag.inflados > orcamento_inflados(diag.tamanho)) diag.estourou = true;
  return !diag.estourou;
}

// The entries of the directory by the offset of the local header they give, in directory order.
std::unordered_map<std::uint64_t, std::vector<std::size_t>> entradas_por_deslocamento(
    const Indice& ix) {
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> por_deslocamento;
  for (std::size_t i = 0; i < ix.entradas.size(); ++i)
    por_deslocamento[ix.entradas[i].deslocamento_local].push_back(i);
  return por_deslocamento;
}

// Phase 5: every local header in the data, in file order.
void varrer(Bytes dados, const Indice& ix, std::vector<bool>& achadas, DiagnosticoZip& diag,
            Diario& diario) {
  const auto por_deslocamento = entradas_por_deslocamento(ix);

  static constexpr auto ASSINATURA = bytes_assinatura(ASSINATURA_LOCAL);
  const std::uint64_t L = dados.size();
  std::vector<std::uint64_t> abertos;  // ends of the reads of damaged items the scan went into
  std::uint64_t desde = 0;
  while (desde < L) {
    const auto X = buscar(dados, ASSINATURA.span(), desde);
    if (!X) break;
    desde = *X + 4;
    const auto cabecalho = ler_cabecalho_local(dados, *X, true);
    if (!cabecalho || !nome_aceito(cabecalho->nome_bruto) || !metodo_aceito(cabecalho->metodo))
      continue;

    std::erase_if(abertos, [&](std::uint64_t fim) { return fim <= *X; });
    if (abertos.size() >= SOBREPOSTOS_MAXIMO) continue;

    const EntradaCentral* central = nullptr;
    std::optional<std::uint64_t> indice_central;
    if (const auto it = por_deslocamento.find(*X); it != por_deslocamento.end()) {
      // Of several entries on one header, the one it names; else the last listed.
      indice_central = it->second.back();
      for (const std::size_t i : it->second) {
        if (ix.entradas[i].nome_bruto == cabecalho->nome_bruto) indice_central = i;
      }
      central = &ix.entradas[*indice_central];
    }
    ItemZip item = examinar_item(dados, *cabecalho, central, ORIGEM_VARREDURA);
    item.indice_central = indice_central;
    // The header and the directory name the item differently: one of the two names is damaged.
    // The directory's wins, since it is the one other parts of a document refer to. When the
    // data does not read from here, the directory's entry is tried again from its own record.
    const bool mesmo_nome = central == nullptr || central->nome_bruto == cabecalho->nome_bruto;
    if (!mesmo_nome) {
      dar_nome(item, central->nome_bruto, central->flags);
      item.divergente = true;
    }
    if (central != nullptr && (mesmo_nome || (e_sao(item.estado) && item.dados_completos)))
      achadas[*indice_central] = true;
    if (!dentro_do_orcamento(diag, item)) return;
    ++diag.varridos;

    if (e_sao(item.estado) && item.dados_completos) {
      // The data of a sound item is skipped, so that bytes inside it are not taken for headers.
      desde = std::max(desde, somar(item.inicio_dados, item.comprimido).value_or(UINT64_MAX));
    } else {
      desde = std::max(desde, cabecalho->inicio_dados);
      if (item.fim_examinado > cabecalho->inicio_dados) abertos.push_back(item.fim_examinado);
    }
    diag.itens.push_back(std::move(item));
  }
  diario_diag(diario, Nivel::info, traduzir("zip-varredura", {{"n", diag.varridos}}));
}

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

// Phase 6, first half: the entries the scan did not meet.
void pelo_indice(Bytes dados, const Indice& ix, const std::vector<bool>& achadas,
                 DiagnosticoZip& diag, Diario& diario) {
  const std::uint64_t L = dados.size();
  // Offsets where something begins after an entry's data: the other local headers and the
  // directory itself, sorted once.
  std::vector<std::uint64_t> limites;
  for (const auto& e : ix.entradas) limites.push_back(e.deslocamento_local);
  limites.push_back(ix.inicio_diretorio);
  std::sort(limites.begin(), limites.end());

  const auto por_deslocamento = entradas_por_deslocamento(ix);
  // Entries that differ only in their names (a header rebuilt from each) read the same bytes:
  // each such range is examined once.
  using Chave = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::uint32_t,
                           std::uint16_t, std::uint16_t, std::uint16_t, std::size_t, bool>;
  std::map<Chave, ItemZip> examinados;

  std::uint64_t tratadas = 0;
  for (std::size_t i = 0; i < ix.entradas.size(); ++i) {
    if (achadas[i]) continue;
    const EntradaCentral& e = ix.entradas[i];
    ++tratadas;
    const auto local = ler_cabecalho_local(dados, e.deslocamento_local, false);
    const bool pelo_local = local && local->nome_bruto == e.nome_bruto;
    const bool assinado = ler_le32(dados, e.deslocamento_local) == ASSINATURA_LOCAL;
    if (assinado && !pelo_local && por_deslocamento.at(e.deslocamento_local).size() > 1) {
      // A sound header of another entry: this one only shares its data (many names on one
      // stream, a bomb). Not examined and not copied.
      ItemZip item;
      dar_nome(item, e.nome_bruto, e.flags);
      item.inicio_dados = e.deslocamento_local;
      item.origem = ORIGEM_INDICE;
      item.indice_central = i;
      item.observacao = traduzir("zip-obs-dados-de-outro");
      ++diag.sobrepostos;
      diag.itens.push_back(std::move(item));
      continue;
    }
    // A header without its signature is rebuilt by the copy too: readers refuse it as it is.
    if (!pelo_local || !assinado) ++diag.cabecalhos_refeitos;
    const Chave chave{
        e.deslocamento_local, e.comprimido,        e.descomprimido, e.crc, e.flags, e.metodo,
        e.tamanho_extra,      e.nome_bruto.size(), pelo_local};
    ItemZip item;
    if (const auto visto = examinados.find(chave); visto != examinados.end()) {
      item = visto->second;
      dar_nome(item, e.nome_bruto, e.flags);
    } else {
      if (pelo_local) {
        item = examinar_item(dados, *local, &e, ORIGEM_INDICE);
        if (!dentro_do_orcamento(diag, item)) return;
      } else {
        const auto depois = std::upper_bound(limites.begin(), limites.end(), e.deslocamento_local);
        const std::uint64_t proximo = depois == limites.end() ? L : *depois;
        bool primeiro = true;
        for (const auto inicio : inicios_possiveis(e, proximo)) {
          ItemZip tentativa =
              examinar_item(dados, cabecalho_da_entrada(e, inicio), &e, ORIGEM_INDICE);
          if (!dentro_do_orcamento(diag, tentativa)) return;
          const bool melhor =
              primeiro || posto(tentativa.estado) > posto(item.estado) ||
              (posto(tentativa.estado) == posto(item.estado) && tentativa.salvo > item.salvo);
          primeiro = false;
          if (melhor) item = std::move(tentativa);
          if (item.estado == EstadoParte::Integro) break;
        }
      }
      examinados.emplace(chave, item);
    }
    item.indice_central = i;
    if (e.deslocamento_local >= L && item.estado == EstadoParte::Perdido) {
      item.observacao = traduzir("zip-obs-alem-do-fim");
    }
    diag.itens.push_back(std::move(item));
  }
  if (tratadas > 0)
    diario_diag(diario, Nivel::info, traduzir("zip-pelo-indice", {{"n", tratadas}}));
}

// The data range of an item whose data reads whole, or nothing.
std::optional<std::pair<std::uint64_t, std::uint64_t>> faixa_sa(const ItemZip& item) {
  if (!e_sao(item.estado) || !item.dados_completos || item.comprimido == 0) return std::nullopt;
  return std::pair{item.inicio_dados, somar_saturado(item.inicio_dados, item.comprimido)};
}

// Phase 7, second half: items whose data lie inside an earlier item's data (entries built to
// overlap, or many entries on one stream) are not copied: copying each would multiply the
// package, a bomb. Items in data order; the first of overlapping ones keeps the data.
void separar_sobrepostos(DiagnosticoZip& diag, Diario& diario) {
  std::optional<std::uint64_t> fim_anterior;
  for (auto& item : diag.itens) {
    const auto faixa = faixa_sa(item);
    if (!faixa) continue;
    if (fim_anterior && faixa->first < *fim_anterior) {
      item.estado = EstadoParte::Perdido;
      item.salvo = 0;
      item.observacao = traduzir("zip-obs-dados-de-outro");
      ++diag.sobrepostos;
      continue;
    }
    fim_anterior = faixa->second;
  }
  if (diag.sobrepostos > 0)
    diario_diag(diario, Nivel::aviso, traduzir("zip-sobrepostos", {{"n", diag.sobrepostos}}));
}

// Of two copies of one name: the better state; at the same state the one the central directory
// lists later (the newer copy), or the one it lists at all; among copies it does not list, the
// one with more bytes saved, then the later in the file.
bool substitui(const ItemZip& novo, const ItemZip& guardado) {
  if (posto(novo.estado) != posto(guardado.estado))
    return posto(novo.estado) > posto(guardado.estado);
  if (novo.indice_central && guardado.indice_central)
    return *novo.indice_central > *guardado.indice_central;
  if (novo.indice_central || guardado.indice_central) return novo.indice_central.has_value();
  if (novo.salvo != guardado.salvo) return novo.salvo > guardado.salvo;
  return novo.inicio_dados > guardado.inicio_dados;
}

// Phase 6, second half: one item per name.
void um_por_nome(DiagnosticoZip& diag) {
  std::unordered_map<std::string, std::size_t> por_nome;
  std::vector<bool> fica(diag.itens.size(), true);
  for (std::size_t i = 0; i < diag.itens.size(); ++i) {
    const auto [it, novo] = por_nome.try_emplace(diag.itens[i].nome, i);
    if (novo) continue;
    if (substitui(diag.itens[i], diag.itens[it->second])) {
      fica[it->second] = false;
      it->second = i;
    } else {
      fica[i] = false;
    }
  }
  std::vector<ItemZip> itens;
  for (std::size_t i = 0; i < diag.itens.size(); ++i) {
    if (fica[i]) itens.push_back(std::move(diag.itens[i]));
  }
  diag.itens = std::move(itens);
}

}  // namespace

DiagnosticoZip motor_zip(Bytes dados, Diario& diario, std::string_view extensao) {
  DiagnosticoZip diag;
  const std::uint64_t L = dados.size();
  diag.tamanho = L;

  // 1. Size.
  diario_diag(diario, Nivel::info, traduzir("zip-analisando", {{"tamanho", formatar_tamanho(L)}}));

  // 2. Signature.
  diag.assinatura = ler_le32(dados, 0) == ASSINATURA_LOCAL;
  if (diag.assinatura) {
    diario_diag(diario, Nivel::ok, traduzir("zip-assinatura-ok"));
  } else {
    diario_diag(diario, Nivel::aviso, traduzir("zip-sem-assinatura"));
  }

  // 3. Zeroed tail.
  if (L > 0) {
    diag.final_zerado = contar_final_zerado(dados);
    if (diag.final_zerado > ZERADO_PARA_AVISAR) {
      const double pct = static_cast<double>(diag.final_zerado) * 100.0 / static_cast<double>(L);
      diario_diag(
          diario, Nivel::aviso,
          traduzir("zip-final-zerado-diario",
                   {{"tamanho", formatar_tamanho(diag.final_zerado)}, {"pct", texto_pct(pct)}}));
    }
  }

  // 4. End records and central directory.
  const Indice ix = ler_indice(dados);
  diag.indice = ix.estado;
  if (ix.estado == EstadoIndice::Ausente) {
    diario_diag(diario, Nivel::aviso, traduzir("zip-indice-ausente"));
  } else {
    diag.prefixo = ix.prefixo;
    diag.entradas_declaradas = ix.declaradas;
    diag.entradas_lidas = ix.entradas.size();
    if (ix.estado == EstadoIndice::Inteiro) {
      diario_diag(diario, Nivel::ok, traduzir("zip-indice-ok", {{"n", ix.declaradas}}));
    } else {
      diario_diag(diario, Nivel::aviso,
                  traduzir("zip-indice-danificado",
                           {{"declaradas", ix.declaradas}, {"lidas", diag.entradas_lidas}}));
    }
    if (diag.prefixo > 0) {
      diario_diag(diario, Nivel::info,
                  traduzir("zip-prefixo", {{"tamanho", formatar_tamanho(diag.prefixo)}}));
    }
  }

  // 5. Scan; 6. entries only the directory knows, then one item per name.
  std::vector<bool> achadas(ix.entradas.size(), false);
  varrer(dados, ix, achadas, diag, diario);
  if (!diag.estourou) pelo_indice(dados, ix, achadas, diag, diario);
  if (diag.estourou) {
    concluir_zip(diag, diario);
    return diag;
  }
  um_por_nome(diag);

  // 7. Order by data offset.
  std::stable_sort(diag.itens.begin(), diag.itens.end(), [](const ItemZip& a, const ItemZip& b) {
    return a.inicio_dados < b.inicio_dados;
  });
  separar_sobrepostos(diag, diario);

  // 8 to 10, the package passes with them.
  fechar_xml_cortados(diag, dados, diario);
  reparar_pacote_office(diag, dados, diario);
  reparar_pacote_odf(diag, dados, extensao, diario);
  concluir_zip(diag, diario);
  return diag;
}

}  // namespace tessel::formatos::zip
