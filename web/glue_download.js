// Hands the browser `blob` to save as the file `name` (its downloads).
function twlDownload(name, blob) {
  'use strict';

  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
