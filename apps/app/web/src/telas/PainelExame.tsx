// The diagnosis of the selected file: traffic light, conclusion, problems, figures, parts, journal.
import { useEffect, useState } from "preact/hooks";
import { traduzirTela as t } from "../catalogo/telas";
import { DiarioTecnico } from "../componentes/DiarioTecnico";
import { Check, ChevronRight, Clock, Icone, Info, LoaderCircle, OctagonAlert, TriangleAlert } from "../componentes/icones";
import { ESTADOS_PARTE, VEREDITOS, ChipVeredito, type Lampada } from "../componentes/Veredito";
import type { Estado } from "../estado/estado";
import { MAX_LINHAS_PARTES, figurasDiagnostico, type Figura } from "../estado/figuras";
import { nomeVisivel, textoNumero, textoPorcento, textoTamanho } from "../formatar";
import type { ArquivoExaminado, Parte, ResultadoDiagnostico } from "../ponte/registros";

const LAMPADAS: Array<{ cor: Lampada; icone: typeof Check }> = [
  { cor: "vermelho", icone: OctagonAlert },
  { cor: "ambar", icone: TriangleAlert },
  { cor: "verde", icone: Check },
];

function Semaforo({ acesa }: { acesa: Lampada }) {
  return (
    <div class="semaforo" aria-hidden="true">
      {LAMPADAS.map((l) => (
        <span key={l.cor} class={`lampada lampada-${l.cor}${l.cor === acesa ? " acesa" : ""}`}>
          {l.cor === acesa && <Icone icone={l.icone} tamanho={18} />}
        </span>
      ))}
    </div>
  );
}

function valorFigura(f: Figura): string {
  if ("numero" in f.valor) return textoNumero(f.valor.numero);
  if ("porcento" in f.valor) return textoPorcento(f.valor.porcento);
  return t(f.valor.texto);
}

function TabelaPartes({ partes, tecnico }: { partes: Parte[]; tecnico: boolean }) {
  // Open in technical mode, closed otherwise; the user may toggle it until the mode changes.
  const [aberta, abrir] = useState(tecnico);
  useEffect(() => abrir(tecnico), [tecnico]);
  return (
    <details class="partes" open={aberta} onToggle={(ev) => abrir((ev.currentTarget as HTMLDetailsElement).open)}>
      <summary>
        <Icone icone={ChevronRight} tamanho={15} espelhar classe="partes-seta" />
        {t("partes-titulo")}
      </summary>
      <div class="partes-rolagem">
        <table>
          <thead>
            <tr>
              <th>{t("col-parte")}</th>
              <th>{t("col-situacao")}</th>
              <th class="col-tamanho">{t("col-tamanho")}</th>
              <th>{t("col-obs")}</th>
            </tr>
          </thead>
          <tbody>
            {partes.slice(0, MAX_LINHAS_PARTES).map((p, i) => {
              const e = ESTADOS_PARTE[p.estado] ?? ESTADOS_PARTE.NaoConferido;
              return (
                <tr key={i}>
                  <td class="col-nome">{nomeVisivel(p.nome)}</td>
                  <td>
                    <span class={`marca-estado ${e.tipo}`}>{t(e.rotulo)}</span>
                  </td>
                  <td class="col-tamanho">{p.recuperado ? textoTamanho(p.recuperado) : ""}</td>
                  <td class="col-obs">{p.observacao}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </details>
  );
}

function Diagnosticado({ arquivo, exame, tecnico }: { arquivo: ArquivoExaminado; exame: ResultadoDiagnostico; tecnico: boolean }) {
  const d = exame.diagnostico;
  const partes = Array.isArray(d.partes) ? d.partes : [];
  const achados = Array.isArray(d.achados) ? d.achados : [];
  const v = VEREDITOS[d.veredito] ?? VEREDITOS.Irrecuperavel;
  return (
    <div class="painel-exame">
      <div class="painel-topo">
        <Semaforo acesa={v.lampada} />
        <div class="painel-veredito">
          <ChipVeredito veredito={d.veredito} />
          <h2>{d.resumo}</h2>
          <div class="painel-tipo">
            {arquivo.descricao} · {textoTamanho(arquivo.tamanho)}
          </div>
        </div>
      </div>
      {achados.length > 0 && (
        <ul class="achados">
          {achados.map((a, i) => (
            <li key={i}>{a}</li>
          ))}
        </ul>
      )}
      {exame.aviso_pasta && (
        <div class="caixa-aviso" role="note">
          <Icone icone={TriangleAlert} />
          <span>{exame.aviso_pasta}</span>
        </div>
      )}
      <div class="figuras">
        {figurasDiagnostico(partes, exame.percentual).map((f) => (
          <div class="figura" key={f.rotulo}>
            <div class="figura-rotulo">{t(f.rotulo)}</div>
            <div class={"texto" in f.valor ? "figura-valor texto" : "figura-valor"}>{valorFigura(f)}</div>
            <div class="figura-dica">{t(f.dica)}</div>
          </div>
        ))}
      </div>
      {d.veredito === "Saudavel" && (
        <div class="dica">
          <Icone icone={Info} />
          <span>{t("dica-saudavel")}</span>
        </div>
      )}
      {partes.length > 0 && <TabelaPartes partes={partes} tecnico={tecnico} />}
      <DiarioTecnico eventos={Array.isArray(exame.eventos) ? exame.eventos : []} />
    </div>
  );
}

function CaixaErro({ texto }: { texto: string }) {
  return (
    <div class="caixa-erro" role="alert">
      <Icone icone={OctagonAlert} />
      <span>{texto}</span>
    </div>
  );
}

export function PainelExame({ estado }: { estado: Estado }) {
  const arquivo = estado.itens.find((a) => a.caminho === estado.selecionado);
  if (!arquivo) {
    return (
      <div class="painel vazio">
        <span>{t("painel-escolha")}</span>
      </div>
    );
  }
  const x = estado.exames.get(arquivo.caminho);
  let corpo;
  if (!x && arquivo.erro) {
    // A file that could not be read says why, not that its type is unsupported.
    corpo = <CaixaErro texto={t("painel-erro", { erro: arquivo.erro })} />;
  } else if (!x) {
    corpo = (
      <div class="painel-aviso">
        <Icone icone={Clock} tamanho={20} />
        <div>
          <div class="painel-nome" dir="auto">{nomeVisivel(arquivo.nome)}</div>
          <div>{t("painel-proxima-versao", { tipo: arquivo.descricao })}</div>
        </div>
      </div>
    );
  } else if (x.estado === "fila" || x.estado === "lendo") {
    corpo = (
      <div class="painel-aviso">
        <Icone icone={LoaderCircle} tamanho={20} girar={x.estado === "lendo"} />
        <div>{x.estado === "lendo" ? t("painel-examinando", { nome: nomeVisivel(arquivo.nome) }) : t("painel-fila")}</div>
      </div>
    );
  } else if (x.estado === "erro") {
    corpo = <CaixaErro texto={t("painel-erro", { erro: x.erro })} />;
  } else {
    corpo = <Diagnosticado key={arquivo.caminho} arquivo={arquivo} exame={x.exame} tecnico={estado.tecnico} />;
  }
  const vazio = (!x && !arquivo.erro) || x?.estado === "fila" || x?.estado === "lendo";
  return <div class={vazio ? "painel vazio" : "painel"}>{corpo}</div>;
}
