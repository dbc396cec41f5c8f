// The page's title: what the program is doing ("TWL - NONAME.T^W - menu"). Setting the title
// costs a little each time, so only the last status before the browser's next turn is shown.
function twlTitle() {
  'use strict';

  const pending = { title: null };

  function show(text) {
    if (pending.title === null) {
      setTimeout(() => {
        document.title = pending.title === '' ? 'TWL' : 'TWL - ' + pending.title;
        pending.title = null;
      }, 0);
    }
    pending.title = text;
  }

  return { show: show };
}
