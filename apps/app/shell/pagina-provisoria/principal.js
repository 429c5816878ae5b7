// Exercises the program's bridge until the real page is in place.
const nativo = window.__tesselNativo;
const canal = window.webkit?.messageHandlers?.tessel;

async function chamar(comando, args) {
  if (!canal) throw "fora do programa";
  const envelope = await canal.postMessage({ comando, args });
  if (!envelope.ok) throw envelope.erro;
  return envelope.valor;
}

const ouvintes = new Map();
window.__tesselEvento = (nome, dados) => {
  for (const f of ouvintes.get(nome) ?? []) f(dados);
};
function ouvir(nome, f) {
  if (!ouvintes.has(nome)) ouvintes.set(nome, []);
  ouvintes.get(nome).push(f);
}

const registro = document.getElementById("registro");
function anotar(texto) {
  const item = document.createElement("li");
  item.textContent = texto;
  registro.prepend(item);
}

async function tentar(comando, args) {
  try {
    anotar(`${comando}: ${JSON.stringify(await chamar(comando, args))}`);
  } catch (erro) {
    anotar(`${comando} falhou: ${erro}`);
  }
}

document.getElementById("nativo").textContent = nativo
  ? `dentro do programa: ${nativo.plataforma}, separador "${nativo.separador}"`
  : "fora do programa";
document.getElementById("sobre").onclick = () => tentar("sobre");
document.getElementById("arquivos").onclick = () => tentar("dialogo_abrir", { pasta: false });
document.getElementById("pasta").onclick = () => tentar("dialogo_abrir", { pasta: true });
document.getElementById("minimizar").onclick = () => chamar("janela_minimizar");
document.getElementById("maximizar").onclick = () => chamar("janela_maximizar");
document.getElementById("fechar").onclick = () => chamar("janela_fechar");
document.getElementById("barra").addEventListener("mousedown", (e) => {
  if (e.button === 0 && e.target.closest("button") === null) chamar("janela_arrastar");
});

ouvir("arraste", (d) => {
  document.body.classList.toggle("arrastando", d.tipo === "entrar" || d.tipo === "sobre");
  if (d.tipo === "soltar") {
    document.body.classList.remove("arrastando");
    anotar(`soltos: ${d.caminhos.join(", ")}`);
  }
});
ouvir("diario", (d) => anotar(`diário ${d.id}: ${d.evento?.mensagem ?? ""}`));

tentar("sobre");
