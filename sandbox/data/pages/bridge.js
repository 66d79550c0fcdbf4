// Calls the application for each tap on an element with data-native, data-page, data-tip or data-dismiss.

function callApp(name, members) {
  if (window.app)
    app[name](JSON.stringify({ version: "{{version}}", ...members }));
}

document.addEventListener("click", event => {
  const link = event.target.closest("[data-native], [data-page], [data-tip], [data-dismiss]");
  if (!link || !window.app)
    return;
  event.preventDefault();
  const { native, order, page, tip } = link.dataset;
  if (native)
    callApp("startNativeView", { native, orderId: order && Number(order) });
  else if (page)
    callApp("startH5View", { url: new URL(page, location).href, title: link.textContent.trim() });
  else if (tip)
    callApp("showTip", { content: tip });
  else
    app.dismiss();
});
